"""Runs the steps that ./play and ./check share, with stand-ins for apt, dpkg, sudo and CTest that say what they did."""

import contextlib
import os
import pty
import re
import select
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
    # as on a terminal), or refuses, as it does a user whom no rule names.
    "sudo": textwrap.dedent("""\
        [[ $1 == -n ]] && { asking=no; shift; }
        case ${SUDO:-lets} in
            asks) if [[ ! -e $CALLS.typed ]]; then
                      [[ -z ${asking:-} ]] || { echo "sudo: a password is required" >&2; exit 1; }
                      [[ $1 != -v ]] || : >"$CALLS.typed"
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
        self.environment = dict(os.environ, PATH=f"{stand_ins}:{os.environ['PATH']}", CALLS=self.folder / "calls.txt",
                                CTEST_SAYS=self.folder / "ctest.txt")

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
        installing = "Installing 5 Debian packages: about 5,120 kB to download, 9 MB on disk."
        finished = "Packages: finished what an earlier run left half set up, in N s."
        for half_done, installs, lines in [("", [look_up, install], [installing]),
                                           ("some", [finish, look_up, install], [finished, installing]),
                                           ("all", [finish], [finished])]:
            with self.subTest(half_done=half_done):
                (self.folder / "calls.txt").unlink(missing_ok=True)
                status, said = self.run_setup("install_packages play", HALF_DONE=half_done)
                self.assertEqual(status, 0, said)
                self.assertEqual([call.removeprefix("-o DPkg::Lock::Timeout=300 ") for call in self.calls("apt-get")],
                                 ["update", *installs])
                self.assertEqual(re.sub(r"\d+ s\.", "N s.", said).splitlines(), lines)
                self.assertEqual("--configure -a" in self.calls("dpkg"), bool(half_done))

    def test_without_root_it_says_in_short_lines_what_is_missing_and_what_root_runs(self):
        status, said = self.run_setup('needs_root "As root, run:" soap towel')
        self.assertEqual(status, 1)
        self.assertEqual(said.splitlines(), [
            "Zelvorin needs 2 more Debian packages, which only root can install.",
            "With what they bring, about 5 packages: 5,120 kB to download, 9 MB on disk.",
            "As root, run:",
            "    su -c 'apt-get update && apt-get install --no-install-recommends soap towel'",
            "Then run ./play again.",
        ])
        self.assertEqual(self.calls("sudo"), [])

        status, said = self.run_setup('needs_root "As root, run:" soap towel', HALF_DONE="yes")
        self.assertIn("    su -c 'dpkg --configure -a; apt-get update && apt-get install -f --no-install-recommends "
                      "soap towel'", said.splitlines())

    def test_the_words_agree_with_how_many_packages_there_are_and_what_is_left_to_download(self):
        # One missing package, or two, and what apt says they bring and what of it is not in its cache yet.
        one, two = "Zelvorin needs 1 more Debian package,", "Zelvorin needs 2 more Debian packages,"
        for installed, plan, without_root, installing in [
            ("towel", "0:1:5,120 kB", [one, "About 5,120 kB to download, 9 MB on disk."],
             "Installing 1 Debian package: about 5,120 kB to download, 9 MB on disk."),
            ("towel", "1:4:0 B/5,120 kB",
             [one, "With what it brings, about 5 packages: nothing to download, 9 MB on disk."],
             "Installing 5 Debian packages: nothing to download, about 9 MB on disk."),
            ("", "0:2:", [two, "Nothing to download, about 9 MB on disk."],
             "Installing 2 Debian packages: nothing to download, about 9 MB on disk."),
            ("", "0:0:", [two], None),
        ]:
            with self.subTest(installed=installed, plan=plan):
                status, said = self.run_setup("needs_root \"As root, run:\" $(missing_in play)", INSTALLED=installed,
                                              PLAN=plan)
                self.assertEqual(status, 1)
                lines = said.splitlines()
                self.assertEqual([lines[0].split(" which")[0], *lines[1:-3]], without_root)
                if installing:
                    status, said = self.run_setup("install_packages play", INSTALLED=installed, PLAN=plan)
                    self.assertEqual((status, said.splitlines()), (0, [installing]))

    def test_sudo_is_said_to_ask_for_a_password_only_when_it_will(self):
        install = "install -y --no-install-recommends -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0"
        for sudo, terminal, installed, status, first in [
            ("lets", False, "", 0, "Installing 5 Debian packages: about 5,120 kB to download, 9 MB on disk."),
            ("asks", True, "towel", 0,
             "Installing the missing Debian package needs root: sudo asks for your password."),
            ("asks", False, "", 1, "Run ./play in a terminal, where sudo can ask for your password. Or as root, run:"),
            ("refuses", True, "towel", 1, "sudo does not let you install it. As root, run:"),
            ("refuses", False, "", 1, "sudo does not let you install them. As root, run:"),
        ]:
            with self.subTest(sudo=sudo, terminal=terminal):
                for made in ("calls.txt", "calls.txt.typed"):
                    (self.folder / made).unlink(missing_ok=True)
                status_now, said = self.run_setup("install_packages play", terminal, SUDO=sudo, INSTALLED=installed)
                self.assertEqual(status_now, status, said)
                self.assertIn(first, said.splitlines())
                self.assertEqual("password" in said, sudo == "asks")
                # Asking sudo what it does runs nothing as root, and what does run as root runs through it.
                as_root = [call for call in self.calls("sudo") if call not in ("-n true", "-n -v", "-v")]
                self.assertEqual(len([call for call in as_root if install in call]), 1 - status)
                self.assertEqual(len(as_root) == 0, status == 1)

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

    def test_a_ctrl_c_on_a_terminal_ends_the_line_of_the_step_and_stops_the_command_as_an_interrupt(self):
        # The terminal's own shell outlives the command, as in a window, and says how the command ended.
        command = f"source {SETUP}; start_log play; watched_step Waiting no_progress sleep 60"
        child, terminal = pty.fork()
        if child == 0:
            os.chdir(self.folder)
            os.execvpe("bash", ["bash", "-c", 'trap : INT; bash -c "$0"; echo "ended with $?"; read -r', command],
                       self.environment)
        shown = b""

        def read_until(pattern):
            nonlocal shown
            end = time.monotonic() + 20
            while time.monotonic() < end and not re.search(pattern, shown):
                if select.select([terminal], [], [], 0.1)[0]:
                    shown += os.read(terminal, 4096)

        read_until(rb"Waiting: under way \(")
        os.write(terminal, b"\x03")
        read_until(rb"ended with \d+\r\n")
        os.write(terminal, b"\n")
        os.waitpid(child, 0)
        os.close(terminal)
        # The line ends after the terminal's own ^C, and nothing follows, not even from the watcher that drew it.
        self.assertRegex(shown, rb"Waiting: under way \(\d+ s\)(\^C)?\r\nended with 130\r\n$")

if __name__ == "__main__":
    unittest.main()
