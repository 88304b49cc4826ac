# What ./play, ./check and bench/run share: installing the missing packages, building and running the tests, quietly.
# Sourced from the top of the checkout. Each step shows one line, which updates in place on a terminal. What apt, CMake,
# the compiler and the tests say goes to a log in build/, which is shown only when a step fails.

# start_log NAME: the log of this command is build/NAME.log, begun afresh.
start_log() {
    mkdir -p build
    log=$PWD/build/$1.log
    : >"$log"
    scratch=$(mktemp -d)
    watcher=
    running=
    # What the builds of this command take on disk the first time, in MB as measured on Debian 12 with the pictures and
    # sounds that the builds share, and a file that stands once they are made.
    case $1 in
        play) first_build=(90 build/build.ninja) ;;
        check) first_build=(750 build/check/build.ninja) ;;
        bench) first_build=(90 build/bench/build.ninja) ;;
        *) first_build=(0 .) ;;
    esac
    trap 'rm -rf "$scratch"' EXIT
    trap 'interrupted INT' INT
    trap 'interrupted TERM' TERM
}

# A Ctrl-C stops the watcher of the step at once, so that it draws nothing more, and ends the line it left, so that the
# prompt starts on a line of its own. The command that runs had the same Ctrl-C, and is waited for: apt and dpkg may
# take a moment to stop cleanly, and the next run would find them still holding their lock. The shell then ends by the
# signal itself, which tells whoever started it that it was stopped.
interrupted() {
    trap - "$1"
    stop_watcher now
    [[ ! -e $scratch/drawn ]] || echo >&2
    [[ $1 != INT || -z $running ]] || wait "$running" 2>/dev/null || true
    rm -rf "$scratch"
    kill -s "$1" "$BASHPID"
}

# The packages of packages.txt in the given groups, one a line.
packages_in() {
    awk -v groups=" $* " '
        { sub(/#.*/, ""); gsub(/[ \t]+/, "") }
        /^\[.*\]$/ { group = substr($0, 2, length($0) - 2); next }
        $0 != "" && index(groups, " " group " ") { print }
    ' packages.txt
}

# The packages of those groups that dpkg has not installed, or not wholly.
missing_in() {
    comm -23 <(packages_in "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
}

# install_packages GROUP...: installs the packages of those groups that are missing.
install_packages() {
    local missing sudo=() said='' from count='' download='' disk=''
    mapfile -t missing < <(missing_in "$@")
    ((${#missing[@]})) || return 0

    if (($(id -u) != 0)); then
        local packages=packages them=them su='run this, which asks for the root password:'
        ((${#missing[@]} > 1)) || { packages=package; them=it; }
        case $(what_sudo_does) in
            lets) sudo=(sudo -n) ;;
            missing) needs_root "${su^}" "${missing[@]}" ;;
            refuses) needs_root "sudo does not let you install $them. ${su^}" "${missing[@]}" ;;
            asks)
                # It needs the terminal to ask in.
                { : </dev/tty; } 2>/dev/null ||
                    needs_root "Run $0 in a terminal, where sudo can ask for your password. Or $su" "${missing[@]}"
                # What is installed is said before the password is asked for, as apt's lists stand: root's update may
                # change the figures a little, and they are not said again.
                plan_as_user "${missing[@]}"
                if ((${count:-0})); then
                    final_line "Installing $(plural "$count" "Debian package"): $(sizes "about ")."
                    echo "That needs root: sudo asks for your password." >&2
                    said=yes
                else
                    echo "Installing the missing Debian $packages needs root: sudo asks for your password." >&2
                fi
                with_ctrl_c sudo -v &
                await $! || needs_root "The password was wrong. Run $0 again to type it again, or $su" "${missing[@]}"
                sudo=(sudo -n)
                ;;
        esac
    fi
    # The desktop's own updates may hold apt's lock for a while.
    local apt=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -o DPkg::Lock::Timeout=300)

    progress_line "Packages: looking them up"
    logged "${sudo[@]}" "${apt[@]}" update || failed "Looking up the packages"
    if half_done; then
        finish_half_done
        mapfile -t missing < <(missing_in "$@")
        ((${#missing[@]})) || return 0
    fi
    from=$(log_size)
    logged "${sudo[@]}" "${apt[@]}" install --print-uris --no-install-recommends "${missing[@]}" ||
        failed "Looking up the packages"
    read_plan "$from"
    [[ -n $said ]] || final_line "Installing $(plural "$count" "Debian package"): $(sizes "about ")."

    # apt tells its progress on the status file, which the shell below opens as root when sudo runs it.
    : >"$scratch/apt"
    # shellcheck disable=SC2016
    watched_step Packages apt_progress "${sudo[@]}" sh -c 'exec "$@" 3>>"$0"' "$scratch/apt" \
        "${apt[@]}" install -y --no-install-recommends -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 "${missing[@]}"
}

# What sudo does with a command: lets it run, asks for a password first, or refuses; or it is missing. sudo -n -v runs
# nothing and asks nothing: it says that a password is required when sudo would ask for one, and otherwise why not.
what_sudo_does() {
    if sudo -n true 2>/dev/null; then
        echo lets
    elif ! command -v sudo >/dev/null; then
        echo missing
    elif [[ $(LC_ALL=C sudo -n -v 2>&1) == *"a password is required"* ]]; then
        echo asks
    else
        echo refuses
    fi
}

# A run that was stopped while dpkg set packages up leaves them half done, and apt installs nothing more until they are
# finished: dpkg has left notes of what it was doing, or its audit names packages. dpkg keeps its notes in its own
# folder, which DPKG_ADMINDIR moves for this as it does for dpkg.
half_done() {
    [[ -n $(ls -A "${DPKG_ADMINDIR:-/var/lib/dpkg}/updates" 2>/dev/null) || -n $(dpkg --audit 2>/dev/null) ]]
}

# Finishes what dpkg can on its own, then lets apt fetch what those packages still lack. apt may not remove anything
# to do it: on a desktop that would be worse than stopping.
finish_half_done() {
    local begun=$SECONDS
    progress_line "Packages: finishing what an earlier run left half set up"
    logged "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C dpkg --configure -a || true
    logged "${sudo[@]}" "${apt[@]}" install -f -y --no-remove --no-install-recommends -o Dpkg::Use-Pty=0 ||
        failed "Finishing what an earlier run left half set up"
    final_line "Packages: finished what an earlier run left half set up, in $(duration $((SECONDS - begun)))."
}

# read_plan FROM: what apt said it would do, in the log from byte FROM on: sets count, download and disk.
read_plan() {
    local said
    said=$(tail -c "+$1" "$log")
    count=$(sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\1 \2/p' <<<"$said" |
        awk '{n = $1 + $2} END {print n}')
    download=$(sed -n 's/^Need to get \([0-9.,]* [kMG]\?B\).*/\1/p' <<<"$said" | tail -n1)
    disk=$(sed -n 's/^After this operation, \([0-9.,]* [kMG]\?B\) of additional.*/\1/p' <<<"$said" | tail -n1)
}

# plan_as_user PACKAGE...: what apt would install with the packages, which it tells anyone from its lists as they
# stand: sets count, download and disk, or leaves them empty.
plan_as_user() {
    local from
    from=$(log_size)
    if logged env LC_ALL=C apt-get --print-uris install --no-install-recommends "$@"; then
        read_plan "$from"
    fi
}

# sizes ABOUT: what the plan that read_plan read downloads, and what the first run takes on disk in all, with ABOUT
# before the first figure. That is what apt installs, the copy of the download that apt keeps in its cache until
# apt-get clean, and the build, while it has not been made.
sizes() {
    local whole with=()
    whole=$(bytes "${disk:-0 B}")
    if [[ ${download:-0 B} != "0 B" ]]; then
        whole=$((whole + $(bytes "$download")))
        with+=("apt's cache")
    fi
    if [[ ! -e ${first_build[1]} ]]; then
        whole=$((whole + first_build[0] * 1000000))
        with+=("the build")
    fi
    local on_disk=little
    ((whole == 0)) || on_disk=$(in_units "$whole")
    on_disk+=" on disk${with:+ with ${with[0]}${with[1]:+ and ${with[1]}}}"
    if [[ ${download:-0 B} != "0 B" ]]; then
        echo "$1$download to download, $on_disk"
    elif ((whole)); then
        echo "nothing to download, $1$on_disk"
    else
        echo "nothing to download, $on_disk"
    fi
}

# bytes SIZE: a size as apt writes it, such as "5,120 kB" or "97.7 MB", in bytes.
bytes() {
    awk -v size="$1" 'BEGIN { gsub(/,/, "", size); split(size, part, " ")
                             printf "%.0f\n", part[1] * 1000 ^ index("kMGT", substr(part[2], 1, 1)) }'
}

# in_units BYTES: the size as apt writes it, to two or three figures.
in_units() {
    awk -v size="$1" 'BEGIN { split("B kB MB GB TB", units, " "); unit = 1
                             while (size >= 999.5 && unit < 5) { size /= 1000; unit++ }
                             format = size < 9.95 && unit > 1 ? "%.1f %s\n" : "%.0f %s\n"
                             printf format, size, units[unit] }'
}

# plural COUNT NOUN: the count and the noun, which takes an s unless the count is one.
plural() {
    if (($1 == 1)); then echo "$1 $2"; else echo "$1 $2s"; fi
}

# needs_root HOW PACKAGE...: says what is missing and how root installs it, and stops. apt tells anyone what it would
# install with the packages; its lists may be older than root's next update, so the figures are only about right. What
# an earlier run left half set up is finished first, as a run by root would.
needs_root() {
    local how=$1 count='' download='' disk='' finish='' they_bring='they bring' sized
    shift
    (($# > 1)) || they_bring='it brings'
    ! half_done || finish='dpkg --configure -a; '
    # What was said before sudo asked is not said again.
    [[ -n ${said-} ]] || plan_as_user "$@"
    {
        echo "Zelvorin needs $(plural $# "more Debian package"), which only root can install."
        # Packages that bring nothing more are not counted again.
        if ((${count:-0} > $#)); then
            echo "With what $they_bring, about $count packages: $(sizes "")."
        elif ((${count:-0} > 0)); then
            sized=$(sizes "about ")
            echo "${sized^}."
        fi
        echo "$how"
        echo "    su -c '${finish}apt-get update && apt-get install ${finish:+-f }--no-install-recommends $*'"
        echo "Then run $0 again."
    } >&2
    exit 1
}

# build PRESET FOLDER LABEL: configures the first time, then makes the pictures, the sounds and the rest, a line each.
build() {
    export NINJA_STATUS='[%f/%t] '
    [[ -f $2/build.ninja ]] || watched_step "Setting up the build" no_progress cmake --preset "$1"
    watched_step Pictures build_progress cmake --build --preset "$1" --target asset-build/pictures.stamp
    watched_step Sounds build_progress cmake --build --preset "$1" --target asset-build/sounds.stamp
    watched_step "$3" build_progress cmake --build --preset "$1"
}

# run_tests PRESET LABEL: runs the tests of the preset, with a line that counts them. What each failing test wrote is
# shown whole. The last line says how many passed and how many failed, which is what the CI reads.
run_tests() {
    local label=$2 from status=0 failing='' all=''
    from=$(log_size)
    watched "$label" test_progress ctest --preset "$1" --parallel "$(nproc)" || status=$?
    read -r failing all < <(tail -c "+$from" "$log" |
        sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\? failed out of \([0-9]*\)$/\1 \2/p' | tail -n1) || true
    if ((status == 0 && ${all:-0} > 0)); then
        final_line "$label: $all passed, 0 failed"
        return
    fi
    ((${failing:-0} > 0)) || failed "$label"
    final_line "$label: $failing of $all tests failed. What they wrote:"
    tail -c "+$from" "$log" | awk '
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { showing = $0 !~ /(Passed|Skipped) +[0-9.]+ sec$/ }
        /^ *Start +[0-9]+: / || /^[0-9]+% tests passed, / { showing = 0 }
        showing { print }
    ' >&2
    tail -c "+$from" "$log" | sed -n '/^The following tests FAILED:$/,/^Errors while running CTest/p' |
        grep -v '^Errors while running CTest' >&2 || true
    echo "The whole log is $log." >&2
    echo "$label: $((all - failing)) passed, $failing failed" >&2
    exit 1
}

# The progress of the command that runs now, as the percentage done and the words to show.
no_progress() { echo 0 under way; }

apt_progress() {
    local kind percent
    IFS=: read -r kind _ percent _ < <(tail -n1 "$scratch/apt")
    percent=${percent%%.*}
    case $kind in
        dlstatus) echo "$((percent / 2)) downloading, $percent%" ;;
        pmstatus) echo "$((50 + percent / 2)) setting up, $percent%" ;;
        *) no_progress ;;
    esac
}

# Ninja's own count of the steps, from its last status line in the log since the command began. Away from a terminal,
# Ninja writes a step's line when the step ends.
build_progress() {
    local counts
    counts=$(recent_lines | grep -a '^\[[0-9]*/[0-9]*\] ' | tail -n1 | sed 's|^\[\([0-9]*\)/\([0-9]*\)\].*|\1 \2|')
    local finished=${counts% *} all=${counts#* }
    if ((${all:-0} > 2)); then echo "$((finished * 100 / all)) $finished of $all steps"; else no_progress; fi
}

# CTest's count of the tests that have ended, from its last line of a result.
test_progress() {
    local counts
    counts=$(recent_lines | grep -a '^ *[0-9]*/[0-9]* Test  *#' | tail -n1 | sed 's|^ *\([0-9]*\)/\([0-9]*\) .*|\1 \2|')
    local finished=${counts% *} all=${counts#* }
    if ((${all:-0} > 0)); then echo "$((finished * 100 / all)) $finished of $all tests"; else no_progress; fi
}

# The end of what the command that runs now has written to the log.
recent_lines() {
    tail -c "+$from" "$log" | tail -c 65536
}

# watched_step LABEL PROGRESS COMMAND...: runs the command into the log, with a line that shows its progress, and stops
# everything when it fails.
watched_step() {
    local begun=$SECONDS
    watched "$@" || failed "$1"
    [[ ! -e $scratch/shown ]] || final_line "$1: done in $(duration $((SECONDS - begun)))."
}

# watched LABEL PROGRESS COMMAND...: runs the command into the log, and returns its status. One that takes more than
# two seconds gets a line that shows its progress: on a terminal it updates in place, and elsewhere a plain line stands
# for each quarter. The caller ends that line.
watched() {
    local label=$1 progress=$2 begun=$SECONDS from status=0
    shift 2
    from=$(log_size)
    rm -f "$scratch/shown"
    (
        # A Ctrl-C keeps the watcher from drawing again: it waits to be stopped, instead of ending by itself. The shell
        # has the same Ctrl-C, and may miss the end of a watcher that ends meanwhile, and then wait for the step too.
        trap 'exec sleep 60' INT
        local polls=0 quarter=-1 percent words
        while kill -0 $$ 2>/dev/null && [[ ! -e $scratch/done ]]; do
            if ((++polls > 4)) && read -r percent words < <($progress); then
                if [[ -t 2 ]]; then
                    progress_line "$label: $words ($(duration $((SECONDS - begun))))"
                elif ((percent / 25 > quarter)); then
                    quarter=$((percent / 25))
                    echo "$label: $words" >&2
                fi
                : >"$scratch/shown"
            fi
            sleep 0.5
        done
    ) &
    watcher=$!
    logged "$@" || status=$?
    stop_watcher
    return "$status"
}

# Waits for the watcher to see that its command has ended, so that it draws nothing after the step's own last line.
# With now, as after an interrupt, it is stopped where it is, by the one signal that nothing can hold up: a watcher
# that turns into a sleep at the Ctrl-C may lose a signal that its shell would have caught, and then keep the line from
# ending. The shell would say that it was killed, which tells nobody anything.
stop_watcher() {
    [[ -n $watcher ]] || return 0
    if [[ ${1-} == now ]]; then kill -s KILL "$watcher" 2>/dev/null || true; else : >"$scratch/done"; fi
    wait "$watcher" 2>/dev/null || true
    rm -f "$scratch/done"
    watcher=
}

# The byte of the log at which what is written next begins.
log_size() {
    echo $(($(stat -c %s "$log") + 1))
}

# Runs the command into the log, and returns its status.
logged() {
    printf '\n==== %s\n' "$*" >>"$log"
    with_ctrl_c "$@" </dev/null >>"$log" 2>&1 &
    await $!
}

# A command started beside the shell, as with_ctrl_c COMMAND... &, takes a Ctrl-C as it would in the foreground: the
# shell would have it ignore one.
with_ctrl_c() {
    trap - INT QUIT
    "$@"
}

# await PID: waits for the command started beside the shell, and returns its status. The shell's wait gives way to its
# trap as soon as a Ctrl-C comes, whatever the command then does with it: apt and dpkg, for one, first finish what they
# are doing, and the line of the step would go on drawing meanwhile. A command that ends by a Ctrl-C which the shell
# did not have itself is stopped all the same: an interrupt is not a failure.
await() {
    running=$1
    local status=0
    wait "$running" || status=$?
    running=
    ((status != 128 + 2)) || interrupted INT
    return "$status"
}

failed() {
    final_line "$1 failed. The last lines of $log:"
    tail -n 25 "$log" | sed 's/^/    /' >&2
    echo "The whole log is $log." >&2
    exit 1
}

# A line that the next one replaces, on a terminal. A Ctrl-C may end the programs that the watcher starts at any
# moment, so the note that a line is drawn is written by the shell itself.
progress_line() {
    [[ ! -t 2 ]] || {
        : >"$scratch/drawn"
        printf '\r\033[K%s' "$1" >&2
    }
}

final_line() {
    [[ ! -t 2 ]] || {
        printf '\r\033[K' >&2
        rm -f "$scratch/drawn"
    }
    echo "$1" >&2
}

duration() {
    if (($1 < 60)); then
        echo "$1 s"
    elif (($1 % 60)); then
        echo "$(($1 / 60)) min $(($1 % 60)) s"
    else
        echo "$(($1 / 60)) min"
    fi
}
