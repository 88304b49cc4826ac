"""Runs the steps that ./play and ./check share, with stand-ins for apt, dpkg, sudo and CTest that say what they did."""

import contextlib
import os
import pty
import re
import select
import signal
import subprocess
import tempfile
import textwrap
import time
import unittest
from pathlib import Path

SETUP = Path(__file__).resolve().parents[2] / "tools" / "setup.sh"

# Each stand-in notes its arguments in calls.txt, a line a call.
STAND_INS = {
    # INSTALLED names what is in already. With HALF_DONE=all, what dpkg finishes is all that was missing.
    "dpkg-query": textwrap.dedent("""\
        printf "installed %s\\n" ${INSTALLED:-}
        if [[ ${HALF_DONE:-} == all ]] && grep -q "^dpkg --configure -a" "$CALLS"; then
            printf "installed %s\\n" soap towel
        fi"""),
    "dpkg": '[[ $1 != --audit || -z ${HALF_DONE:-} ]] || echo "The following packages are only half configured"',
    # SUDO says what sudo does with this user: lets commands run, asks for a password (which -v takes as typed right,
    # as on a terminal, or as wrong three times), or refuses, as it does a user whom no rule names.
    "sudo": textwrap.dedent("""\
        [[ $1 == -n ]] && { asking=no; shift; }
        case ${SUDO:-lets} in
            asks|wrong) if [[ ! -e $CALLS.typed ]]; then
                      # SUDO_SPEAKS=id: it answers in Indonesian, as it does in an Indonesian locale, unless LC_ALL=C.
                      if [[ -n ${asking:-} && ${SUDO_SPEAKS:-} == id && ${LC_ALL:-} != C ]]; then
                          echo "sudo: diperlukan kata sandi" >&2; exit 1
                      fi
                      [[ -z ${asking:-} ]] || { echo "sudo: a password is required" >&2; exit 1; }
                      if [[ $1 == -v ]]; then
                          echo "[sudo] password for pat:" >&2
                          [[ $SUDO == asks ]] || { echo "sudo: 3 incorrect password attempts" >&2; exit 1; }
                          : >"$CALLS.typed"
                      fi
                  fi ;;
            refuses) if [[ $1 == -v ]]; then echo "Sorry, user pat may not run sudo on vm." >&2
                     else echo "sudo: a password is required" >&2; fi
                     exit 1 ;;
        esac
        [[ $1 == -v ]] || exec "$@"
        """),
    # Whoever runs the tests, the steps run as a user who is not root.
    "id": '[[ $* == -u ]] && echo 1000 || exec /usr/bin/id "$@"',
    # PLAN is what apt says it would do: how many packages it upgrades and installs, and what it still has to get.
    "apt-get": textwrap.dedent("""\
        if [[ " $* " == *" --print-uris "* ]]; then
            IFS=: read -r upgraded installed get <<<"${PLAN:-1:4:5,120 kB}"
            echo "$upgraded upgraded, $installed newly installed, 0 to remove and 0 not upgraded."
            [[ -z $get ]] || echo "Need to get $get of archives."
            echo "After this operation, 9 MB of additional disk space will be used."
        fi"""),
    "ctest": 'cat "$CTEST_SAYS"; exit "${CTEST_STATUS:-0}"',
}

# wait_for FILE: waits until the file is there. Only a fault keeps it away, and after 15 s the wait gives up, so that
# the test, which waits longer, sees what the fault did.
WAIT_FOR = "wait_for() { for ((i = 0; i < 150; i++)); do [[ ! -e $1 ]] || return 0; sleep 0.1; done; }"

# What the first run keeps on disk with apt's plan above, while the build is not made: the 9 MB that the packages take,
# the 5,120 kB that apt keeps in its cache, and the 90 MB of the build.
WHOLE = "104 MB on disk with apt's cache and the build"

PASSED = """\
      Start  1: Bath.Soap
 1/2 Test  #1: Bath.Soap ........   Passed    0.10 sec
      Start  2: Bath.Towel
 2/2 Test  #2: Bath.Towel .......   Passed    0.20 sec

100% tests passed, 0 tests failed out of 2
"""

# What the failing test writes is longer than the 25 lines of a log's end that a failing build step shows.
FAILED = """\
      Start  1: Bath.Soap
      Start  2: Bath.Towel
 1/2 Test  #2: Bath.Towel .......***Failed    0.20 sec
{said}
 2/2 Test  #1: Bath.Soap ........   Passed    0.10 sec

50% tests passed, 1 tests failed out of 2

The following tests FAILED:
\t  2 - Bath.Towel (Failed)
Errors while running CTest
""".format(said="\n".join(f"towel line {n}" for n in range(40)))


class Setup(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "packages.txt").write_text("[play]\nsoap\ntowel # and its rail\n")
        stand_ins = self.folder / "stand-ins"
        stand_ins.mkdir()
        for name, body in STAND_INS.items():
            (stand_ins / name).write_text(f'#!/bin/bash\necho "{name} $*" >>"$CALLS"\n{body}\n')
            (stand_ins / name).chmod(0o755)
        # dpkg's own folder stands in too, for the notes of what it was doing.
        (self.folder / "dpkg" / "updates").mkdir(parents=True)
        self.environment = dict(os.environ, PATH=f"{stand_ins}:{os.environ['PATH']}", CALLS=self.folder / "calls.txt",
                                CTEST_SAYS=self.folder / "ctest.txt", DPKG_ADMINDIR=self.folder / "dpkg")

    def run_setup(self, script, terminal=False, **environment):
        """Runs the script after setup.sh as ./play does, and answers its status and stderr. It runs away from any
        terminal, or with one only for sudo to ask in: its output goes elsewhere all the same."""
        command = ["bash", "-c", f"set -euo pipefail; source {SETUP}; start_log play; {script}", "./play"]
        with contextlib.ExitStack() as stack:
            if terminal:
                ours, its = pty.openpty()
                stack.callback(os.close, ours)
                stack.callback(os.close, its)
                command = ["setsid", "--ctty", *command]
            done = subprocess.run(command, cwd=self.folder, env=dict(self.environment, **environment),
                                  stdin=its if terminal else subprocess.DEVNULL, start_new_session=not terminal,
                                  capture_output=True, text=True, timeout=60)
        return done.returncode, done.stderr

    def calls(self, command):
        calls = (self.folder / "calls.txt").read_text().splitlines()
        return [call.split(" ", 1)[1] for call in calls if call.split(" ", 1)[0] == command]

    def test_what_an_earlier_run_left_half_set_up_is_finished_before_anything_is_installed(self):
        finish = "install -f -y --no-remove --no-install-recommends -o Dpkg::Use-Pty=0"
        look_up = "install --print-uris --no-install-recommends soap towel"
        install = "install -y --no-install-recommends -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 soap towel"
        installing = f"Installing 5 Debian packages: about 5,120 kB to download, {WHOLE}."
        finished = "Packages: finished what an earlier run left half set up, in N s."
        # What dpkg's audit names, and whether dpkg left notes of what it was doing.
        notes = self.folder / "dpkg" / "updates" / "0004"
        for half_done, noted, installs, lines in [("", False, [look_up, install], [installing]),
                                                  ("", True, [finish, look_up, install], [finished, installing]),
                                                  ("some", False, [finish, look_up, install], [finished, installing]),
                                                  ("all", False, [finish], [finished])]:
            with self.subTest(half_done=half_done, noted=noted):
                (self.folder / "calls.txt").unlink(missing_ok=True)
                if noted:
                    notes.write_text("Package: soap\nStatus: install ok half-configured\n")
                else:
                    notes.unlink(missing_ok=True)
                status, said = self.run_setup("install_packages play", HALF_DONE=half_done)
                self.assertEqual(status, 0, said)
                self.assertEqual([call.removeprefix("-o DPkg::Lock::Timeout=300 ") for call in self.calls("apt-get")],
                                 ["update", *installs])
                self.assertEqual(re.sub(r"\d+ s\.", "N s.", said).splitlines(), lines)
                self.assertEqual("--configure -a" in self.calls("dpkg"), bool(half_done) or noted)

    def test_without_root_it_says_in_short_lines_what_is_missing_and_what_the_command_for_root_does(self):
        status, said = self.run_setup("install_packages play", SUDO="refuses")
        self.assertEqual(status, 1)
        self.assertEqual(said.splitlines(), [
            "Zelvorin needs 2 more Debian packages, which only root can install.",
            f"With what they bring, about 5 packages: 5,120 kB to download, {WHOLE}.",
            "sudo does not let you install them. Run this, which asks for the root password:",
            "    su -c 'apt-get update && apt-get install --no-install-recommends soap towel'",
            "Then run ./play again.",
        ])
        self.assertEqual(self.calls("sudo"), ["-n true", "-n -v"])

        status, said = self.run_setup("install_packages play", SUDO="refuses", HALF_DONE="yes")
        self.assertIn("    su -c 'dpkg --configure -a; apt-get update && apt-get install -f --no-install-recommends "
                      "soap towel'", said.splitlines())

    def test_the_words_agree_with_how_many_packages_there_are_and_the_disk_figure_is_what_the_first_run_keeps(self):
        # One missing package, or two; what apt says they bring, and what of it is not in its cache yet; and whether
        # the build is made. apt says that the packages take 9 MB, and the first build of ./play takes 90 MB.
        one, two = "Zelvorin needs 1 more Debian package,", "Zelvorin needs 2 more Debian packages,"
        for installed, plan, built, without_root, installing in [
            ("towel", "0:1:5,120 kB", True, [one, "About 5,120 kB to download, 14 MB on disk with apt's cache."],
             "Installing 1 Debian package: about 5,120 kB to download, 14 MB on disk with apt's cache."),
            ("towel", "1:4:0 B/5,120 kB", True,
             [one, "With what it brings, about 5 packages: nothing to download, 9.0 MB on disk."],
             "Installing 5 Debian packages: nothing to download, about 9.0 MB on disk."),
            ("", "0:2:", False, [two, "Nothing to download, about 99 MB on disk with the build."],
             "Installing 2 Debian packages: nothing to download, about 99 MB on disk with the build."),
            ("", "0:0:", False, [two], None),
        ]:
            with self.subTest(installed=installed, plan=plan, built=built):
                (self.folder / "build").mkdir(exist_ok=True)
                if built:
                    (self.folder / "build" / "build.ninja").touch()
                else:
                    (self.folder / "build" / "build.ninja").unlink(missing_ok=True)
                status, said = self.run_setup("install_packages play", SUDO="refuses", INSTALLED=installed, PLAN=plan)
                self.assertEqual(status, 1)
                lines = said.splitlines()
                self.assertEqual([lines[0].split(" which")[0], *lines[1:-3]], without_root)
                if installing:
                    status, said = self.run_setup("install_packages play", INSTALLED=installed, PLAN=plan)
                    self.assertEqual((status, said.splitlines()), (0, [installing]))

    def test_sudo_is_said_to_ask_for_a_password_only_when_it_will_and_after_what_it_installs(self):
        install = "install -y --no-install-recommends -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0"
        installing = f"Installing 5 Debian packages: about 5,120 kB to download, {WHOLE}."
        asking = [installing, "That needs root: sudo asks for your password.", "[sudo] password for pat:"]
        for sudo, terminal, installed, status, lines in [
            ("lets", False, "", 0, [installing]),
            ("asks", True, "towel", 0, asking),
            ("wrong", True, "towel", 1, [*asking, "sudo: 3 incorrect password attempts",
                                         "Zelvorin needs 1 more Debian package, which only root can install.",
                                         "The password was wrong. Run ./play again to type it again, or run this, "
                                         "which asks for the root password:"]),
            ("asks", False, "", 1, ["Run ./play in a terminal, where sudo can ask for your password. "
                                    "Or run this, which asks for the root password:"]),
            ("refuses", True, "towel", 1, ["sudo does not let you install it. "
                                           "Run this, which asks for the root password:"]),
            ("refuses", False, "", 1, ["sudo does not let you install them. "
                                       "Run this, which asks for the root password:"]),
        ]:
            with self.subTest(sudo=sudo, terminal=terminal):
                for made in ("calls.txt", "calls.txt.typed"):
                    (self.folder / made).unlink(missing_ok=True)
                status_now, said = self.run_setup("install_packages play", terminal, SUDO=sudo, INSTALLED=installed)
                self.assertEqual(status_now, status, said)
                self.assertIn("\n".join(lines), said)
                self.assertEqual("sudo asks" in said, sudo in ("asks", "wrong") and terminal)
                # Asking sudo what it does runs nothing as root, and what does run as root runs through it.
                as_root = [call for call in self.calls("sudo") if call not in ("-n true", "-n -v", "-v")]
                self.assertEqual(len([call for call in as_root if install in call]), 1 - status)
                self.assertEqual(len(as_root) == 0, status == 1)

        # A sudo that speaks the family's language is asked in C what it does, so a password is still a password.
        for made in ("calls.txt", "calls.txt.typed"):
            (self.folder / made).unlink(missing_ok=True)
        status, said = self.run_setup("install_packages play", True, SUDO="asks", SUDO_SPEAKS="id", INSTALLED="towel",
                                      LC_ALL="")
        self.assertEqual(status, 0, said)
        self.assertIn("\n".join(asking), said)

    def test_of_the_tests_only_the_failing_ones_are_shown_whole_and_the_last_line_counts_them(self):
        for ctest_says, ctest_status, expected_status, last_line in [(PASSED, 0, 0, "Bath: 2 passed, 0 failed"),
                                                                     (FAILED, 8, 1, "Bath: 1 passed, 1 failed")]:
            with self.subTest(last_line):
                (self.folder / "ctest.txt").write_text(ctest_says)
                status, said = self.run_setup("run_tests check Bath", CTEST_STATUS=str(ctest_status))
                self.assertEqual(status, expected_status, said)
                self.assertEqual(said.splitlines()[-1], last_line)
                self.assertNotIn("Passed", said)
                self.assertEqual(said.count("towel line"), 40 if ctest_status else 0)
                self.assertEqual("Bath.Towel" in said, bool(ctest_status))

        # A runner that finds no tests fails like any other step, and says nothing that reads as a count.
        (self.folder / "ctest.txt").write_text("No tests were found!!!\n")
        status, said = self.run_setup("run_tests check Bath", CTEST_STATUS="8")
        self.assertEqual(status, 1)
        self.assertIn("Bath failed.", said)
        self.assertNotIn("passed", said)

    def test_a_ctrl_c_ends_the_line_of_the_step_and_the_command_as_an_interrupt_whatever_the_step_does_with_it(self):
        # What the step's command does with a Ctrl-C. It notes its process once it is ready for one, and that it
        # finished what it did.
        for case, step, progress in [
            ("ends by it", "echo $$ >step.pid; exec sleep 60", "no_progress"),
            # The Ctrl-C comes while its progress is being read, which goes on all the same until the line has ended.
            ("ends by it, while its progress is read", "echo $$ >step.pid; exec sleep 60", "slow_progress"),
            # As apt and dpkg do, it finishes what it was doing, and ends with a status of its own. What it does takes
            # until the line has ended.
            ("finishes first", "trap 'kill $!; wait_for line.ended; echo finished >step.said; exit 100' INT; "
                               "sleep 60 & echo $$ >step.pid; wait", "no_progress"),
            # Only it has the Ctrl-C, which ends it.
            ("has it alone", "echo $$ >step.pid; exec sleep 60", "no_progress"),
        ]:
            with self.subTest(case):
                for made in ("step.said", "step.pid", "line.ended", "read.once"):
                    (self.folder / made).unlink(missing_ok=True)
                (self.folder / "step.sh").write_text(f"{WAIT_FOR}\n{step}\n")
                # The first reading of the progress draws the line, and the next is under way at the Ctrl-C. What the
                # next one says is for a watcher that draws on, and nobody may be reading it.
                shown, finished_by_then = self.interrupt(
                    f"{WAIT_FOR}; slow_progress() {{ trap '' INT; if [[ -e read.once ]]; then : >reading; "
                    f"wait_for line.ended; rm reading; else : >read.once; fi; no_progress 2>/dev/null; }}; "
                    f"watched_step Waiting {progress} bash step.sh",
                    alone=case == "has it alone", reading=progress == "slow_progress")
                # The line ends at once, after the terminal's own ^C, and nothing is drawn after that. The command has
                # ended by the time the prompt is back.
                self.assertRegex(shown, rb"Waiting: under way \(\d+ s\)(\^C)?\r\nended with 130\r\n$")
                self.assertNotIn(b"Waiting", shown.partition(b"^C")[2])
                self.assertFalse(finished_by_then)
                self.assertEqual((self.folder / "step.said").exists(), case == "finishes first")

    def interrupt(self, script, alone, reading):
        """Runs the script after setup.sh on a terminal until the step's line shows and its command has noted its
        process, and then gives a Ctrl-C: on the terminal, as a person does, or to the step's command alone. With
        READING, it waits first for the file reading, which the progress makes while it is read, and at the end for it
        to go. Once the line has ended, it makes the file line.ended. The terminal's own shell outlives the script, as
        in a window, and says how it ended. Answers what the terminal showed, and whether the step's command had
        finished what it did by the time the line ended."""
        child, terminal = pty.fork()
        if child == 0:
            os.chdir(self.folder)
            os.execvpe("bash", ["bash", "-c", 'trap : INT; bash -c "$0"; echo "ended with $?"; read -r',
                                f"source {SETUP}; start_log play; {script}"], self.environment)
        shown = b""

        # Reads what the terminal shows until the condition holds. After a minute it gives up, which only a fault
        # makes it do.
        def read_until(condition):
            nonlocal shown
            end = time.monotonic() + 60
            while time.monotonic() < end and not condition():
                if select.select([terminal], [], [], 0.05)[0]:
                    shown += os.read(terminal, 4096)

        def shows(pattern, start=0):
            return re.search(pattern, shown[start:])

        step_pid, being_read = self.folder / "step.pid", self.folder / "reading"
        read_until(lambda: shows(rb"Waiting: under way \(") and step_pid.exists() and
                   step_pid.read_text().endswith("\n") and (being_read.exists() or not reading))
        given = len(shown)
        if alone:
            os.kill(int(step_pid.read_text()), signal.SIGINT)
        else:
            os.write(terminal, b"\x03")
        read_until(lambda: shows(rb"\r\n", given))
        finished = (self.folder / "step.said").exists()
        (self.folder / "line.ended").touch()
        read_until(lambda: shows(rb"ended with \d+\r\n", given) and not being_read.exists())
        os.write(terminal, b"\n")
        os.waitpid(child, 0)
        os.close(terminal)
        return shown, finished


if __name__ == "__main__":
    unittest.main()
