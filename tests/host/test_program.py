"""Starts the real program, as a person or a script would. ZELVORIN names it."""

import json
import os
import pwd
import re
import shlex
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILT = Path(os.environ["ZELVORIN"])
NOBODY = pwd.getpwnam("nobody")
AS_NOBODY = [shutil.which("setpriv"), f"--reuid={NOBODY.pw_uid}", f"--regid={NOBODY.pw_gid}", "--clear-groups"]
HEADLESS = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
# What the tests play: the build's own program, or a copy installed from it where everyone may reach it.
PROGRAM = BUILT


def setUpModule():
    """Run by root, the tests play as the user nobody too, who cannot reach a build that lies in a folder that others
    may not enter, such as root's own home. They then play a copy installed where everyone may reach it."""
    global PROGRAM
    if os.geteuid() != 0 or nobody_can_start(BUILT):
        return
    reachable = Path(tempfile.mkdtemp(prefix="zelvorin-"))
    unittest.addModuleCleanup(shutil.rmtree, reachable)
    reachable.chmod(0o755)
    subprocess.run(["cmake", "--install", BUILT.parent, "--prefix", reachable], check=True, capture_output=True,
                   timeout=120)
    PROGRAM = reachable / "bin" / "zelvorin"
    if not nobody_can_start(PROGRAM):
        raise RuntimeError(f"the user nobody can reach neither {BUILT} nor a copy of it in {reachable.parent}")
    print(f"The user nobody cannot reach {BUILT}, so the tests play a copy installed in {reachable}.", file=sys.stderr)


def nobody_can_start(program):
    return subprocess.run([*AS_NOBODY, program, "--version"], env=HEADLESS, capture_output=True,
                          timeout=60).returncode == 0


class Program(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def connect(self, game):
        while game.poll() is None:
            try:
                return self.enterContext(socket.create_connection(("127.0.0.1", 4433)))
            except ConnectionRefusedError:
                time.sleep(0.05)
        self.fail("the game ended before its console opened")

    def test_it_says_in_one_line_why_it_cannot_start(self):
        no_display = {key: value for key, value in os.environ.items()
                      if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")}
        without_assets = shutil.copy(BUILT, self.folder)
        for command, environment, word in [([PROGRAM, "--colour"], HEADLESS, "colour"),
                                           ([PROGRAM, "--size", "12"], HEADLESS, "--size"),
                                           ([PROGRAM, "--seed", "many"], HEADLESS, "many"),
                                           ([without_assets], HEADLESS, "pictures"),
                                           ([PROGRAM], no_display, "display")]:
            with self.subTest(word):
                done = subprocess.run([*command, "--data-dir", self.folder], env=environment, capture_output=True,
                                      text=True, timeout=60)
                self.assertNotEqual(done.returncode, 0)
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn(word, done.stderr)

    def test_a_seed_that_is_no_whole_number_is_refused_in_one_line(self):
        for seed in ["abc", "12x", "1.5", "-1", "4294967296"]:
            with self.subTest(seed):
                done = subprocess.run([PROGRAM, "--seed", seed, "--data-dir", self.folder], env=HEADLESS,
                                      capture_output=True, text=True, timeout=30)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr, f"zelvorin: --seed takes a whole number from 0 to 4294967295, not "
                                              f"'{seed}' (see --help)\n")

    def test_a_staged_install_puts_everything_under_the_stage(self):
        # As packagers build: the files go under DESTDIR, and name the prefix that they will stand in.
        prefix = self.folder / "usr"
        stage = self.folder / "stage"
        subprocess.run(["cmake", "--install", BUILT.parent, "--prefix", prefix], env=dict(os.environ, DESTDIR=stage),
                       check=True, capture_output=True, timeout=120)
        self.assertFalse(prefix.exists())
        staged = stage / prefix.relative_to("/")
        entry = (staged / "share" / "applications" / "zelvorin.desktop").read_text()
        self.assertIn(f"\nExec={prefix / 'bin' / 'zelvorin'}\n", entry)
        self.assertTrue((staged / "bin" / "zelvorin").exists())
        self.assertTrue((staged / "share" / "games" / "zelvorin" / "fonts" / "Dimbo.ttf").exists())

    def test_an_install_under_any_prefix_has_a_desktop_entry_that_starts_the_installed_program(self):
        # The program stands at the top of its build, where CMake installs from. The desktop reads the entry's
        # escapes before the quotes of its command, and starts it with a PATH that need not hold the prefix.
        home = self.folder / "a home"
        prefix = home / ".local"
        subprocess.run(["cmake", "--install", BUILT.parent, "--prefix", prefix], check=True, capture_output=True,
                       timeout=120)
        entry = (prefix / "share" / "applications" / "zelvorin.desktop").read_text()
        command = shlex.split(re.search(r"^Exec=(.*)$", entry, re.MULTILINE)[1].replace("\\\\", "\\"))
        self.assertEqual(command, [str(prefix / "bin" / "zelvorin")])
        done = subprocess.run([*command, "--version"], env=dict(HEADLESS, PATH="/usr/bin:/bin"), capture_output=True,
                              text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertRegex(done.stdout, r"^Zelvorin \d")

        # Installed in a home, it plays and saves there, and the folder of its save holds nothing else.
        game, ask = self.start_at_the_menu((["env", "-u", "XDG_DATA_HOME"], dict(HEADLESS, HOME=str(home))),
                                           program=command[0], arguments=[])
        self.tap_the_flag(ask)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(timeout=60), 0)
        self.assertEqual(os.listdir(prefix / "share" / "zelvorin"), ["progress.json"])

    def test_a_window_larger_than_the_screen_allows_is_made_smaller_and_ends_at_once(self):
        # Without a screen, the largest window is 3840 x 2160. No side goes below the smallest that --size takes.
        for asked, made in [("8192x8192", (2160, 2160)), ("200x8192", (200, 2160)), ("8192x200", (3840, 200))]:
            with self.subTest(asked):
                game = subprocess.Popen([PROGRAM, "--console", "--size", asked, "--data-dir", self.folder],
                                        env=HEADLESS, stderr=subprocess.PIPE, text=True)
                self.addCleanup(game.stderr.close)
                self.addCleanup(game.wait)
                self.addCleanup(game.kill)
                with self.connect(game).makefile("rw") as console:
                    console.write("shot\n")
                    console.flush()
                    picture = Path(json.loads(console.readline())["path"]).read_bytes()
                time.sleep(2)
                began = time.monotonic()
                game.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait(timeout=60), 0)
                self.assertLess(time.monotonic() - began, 5, "the frames that the driver has queued are not waited for")
                self.assertEqual(struct.unpack(">II", picture[16:24]), made)
                self.assertIn("the window is {} x {}".format(*made), game.stderr.read())

    def test_the_console_drives_the_game_and_sigterm_ends_it_cleanly(self):
        game = subprocess.Popen([PROGRAM, "--console", "--size", "1024x768", "--data-dir", self.folder], env=HEADLESS)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        console = self.connect(game).makefile("rw")

        def ask(*commands):
            console.write("".join(command + "\n" for command in commands))
            console.flush()
            return [json.loads(console.readline()) for _ in commands]

        stepped, sounds, again, tree, shot = ask("step 1", "sounds", "sounds", "tree", "shot")
        self.assertEqual((stepped, sounds, again), ({}, {"started": ["sfx/kirwanembo.ogg"]}, {"started": []}))
        self.assertEqual(tree["scene"], "SceneSplash")
        self.assertEqual(tree["nodes"][0], {"picture": "SceneSplash/Splash.jpg", "box": [-171, 0, 1366, 768], "opacity": 255})
        picture = Path(shot["path"])
        self.assertEqual(picture, self.folder / "screenshot.png")
        self.assertTrue(picture.read_bytes().startswith(b"\x89PNG"))
        self.assertEqual(struct.unpack(">II", picture.read_bytes()[16:24]), (1024, 768))
        # Where the name is a link to a family's photo, the photo stays as it was, and so does the link.
        photo = Path(self.enterContext(tempfile.TemporaryDirectory())) / "holiday.jpg"
        photo.write_bytes(b"\xff\xd8 the beach")
        picture.unlink()
        picture.symlink_to(photo)
        self.assertEqual(ask("shot"), [{"error": f"cannot write {picture}"}])
        self.assertEqual((os.readlink(picture), photo.read_bytes()), (str(photo), b"\xff\xd8 the beach"))
        time.sleep(0.3)
        self.assertEqual(ask("tree"), [tree], "after the first step, time passes only by steps")
        self.assertEqual(ask("down 1 2", "move 3 4.5", "up 3 4", "back"), [{}] * 4)
        for answer in ask("", "dance", "down 1", "step -1", "step 1e30", "step nan", "tree 1", "up 1 2 x"):
            self.assertIn("error", answer)
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.2", 4433))

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(timeout=60), 0)

    def as_a_player(self):
        """The command's start that runs the game as a player with no rights over others' files, and that player's
        environment. The data folder is the player's."""
        if os.geteuid() != 0:
            return [], HEADLESS
        os.chown(self.folder, NOBODY.pw_uid, NOBODY.pw_gid)
        home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        os.chown(home, NOBODY.pw_uid, NOBODY.pw_gid)
        return AS_NOBODY, dict(HEADLESS, HOME=str(home))

    def start(self, player=None, program=None, arguments=None, **popen):
        """The game with its console, and its console. By default it plays in the test's folder."""
        command, environment = player or ([], HEADLESS)
        program = program or PROGRAM
        arguments = ["--data-dir", self.folder] if arguments is None else arguments
        game = subprocess.Popen([*command, program, "--console", "--size", "1024x768", *arguments], env=environment,
                                **popen)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        return game, self.connect(game)

    def start_at_the_menu(self, player=None, program=None, arguments=None, **popen):
        """The game with its console, at the menu, and a way to ask its console."""
        game, connection = self.start(player, program, arguments, **popen)
        console = connection.makefile("rw")

        def ask(command):
            console.write(command + "\n")
            console.flush()
            return json.loads(console.readline())

        for _ in range(60):
            ask("step 0.5")
            if ask("tree")["scene"] == "SceneMenu":
                break
        else:
            self.fail("the menu never opened")
        ask("step 2")
        return game, ask

    @staticmethod
    def tap_the_flag(ask):
        flag = next(node for node in ask("tree")["nodes"] if "ButtonLang" in node.get("picture", ""))
        left, bottom, width, height = flag["box"]
        ask(f"down {left + width / 2} {bottom + height / 2}")
        ask(f"up {left + width / 2} {bottom + height / 2}")

    def test_a_second_copy_on_the_same_folder_says_so_in_one_line_and_leaves_the_first_ones_save_whole(self):
        first, ask = self.start_at_the_menu(stderr=subprocess.PIPE, text=True)
        self.addCleanup(first.stderr.close)
        second = subprocess.run([PROGRAM, "--data-dir", self.folder], env=HEADLESS, capture_output=True, text=True,
                                timeout=30)
        self.assertNotEqual(second.returncode, 0)
        self.assertEqual(len(second.stderr.splitlines()), 1, second.stderr)
        self.assertIn(f"already running with {self.folder}", second.stderr)

        self.tap_the_flag(ask)
        ask("step 1")
        first.send_signal(signal.SIGTERM)
        self.assertEqual(first.wait(timeout=60), 0)
        self.assertNotIn("cannot save", first.stderr.read())
        self.assertEqual(json.loads((self.folder / "progress.json").read_text())["Language"], 1)
        self.assertEqual([name for name in os.listdir(self.folder) if ".new-" in name], [])

    def test_a_closed_terminal_ends_it_cleanly_with_the_last_change_saved(self):
        game, ask = self.start_at_the_menu()
        self.tap_the_flag(ask)
        game.send_signal(signal.SIGHUP)
        self.assertEqual(game.wait(timeout=60), 0)
        self.assertEqual(json.loads((self.folder / "progress.json").read_text())["Language"], 1)

    def test_a_closed_pipe_does_not_end_it(self):
        game, ask = self.start_at_the_menu()
        self.tap_the_flag(ask)
        game.send_signal(signal.SIGPIPE)
        self.assertEqual(ask("step 1"), {}, "it still plays")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(timeout=60), 0)
        self.assertEqual(json.loads((self.folder / "progress.json").read_text())["Language"], 1)

    def test_a_data_folder_that_is_no_folder_is_refused_in_one_line(self):
        regular = self.folder / "notes.txt"
        regular.write_text("mine")
        (self.folder / "unplugged").symlink_to(self.folder / "disk" / "zelvorin")
        (self.folder / "round").symlink_to(self.folder / "about")
        (self.folder / "about").symlink_to(self.folder / "round")
        # Folders of the family's own that the player may not enter, with something of theirs inside.
        for name, mode in [("shut", 0o600), ("closed", 0o000)]:
            (self.folder / name).mkdir()
            (self.folder / name / "photo.jpg").write_text(name)
            (self.folder / name).chmod(mode)
            self.addCleanup((self.folder / name).chmod, 0o700)
        command, environment = self.as_a_player()
        # The folder that it saves in without --data-dir is held to the same.
        home = self.folder / "closed" / "ana"
        default = home / ".local" / "share" / "zelvorin"
        by_default = dict({key: value for key, value in environment.items() if key != "XDG_DATA_HOME"}, HOME=str(home))
        before = {name: os.lstat(self.folder / name) for name in os.listdir(self.folder)}
        cannot_enter = "cannot be reached, as a folder on its way may not be entered"
        for folder, why in [("/dev/null", "is not one"), (regular, "is not one"),
                            (regular / "zelvorin", "cannot be one, as a file stands on its way"),
                            (self.folder / "unplugged", "is a link to nothing"),
                            (self.folder / "round", "leads round a loop of links"),
                            (self.folder / "round" / "zelvorin", "leads round a loop of links"),
                            (self.folder / "shut", "may not be entered"),
                            (self.folder / "shut" / "zelvorin", cannot_enter),
                            (default, cannot_enter)]:
            with self.subTest(folder):
                arguments, started_in = ([], by_default) if folder == default else (["--data-dir", folder], environment)
                done = subprocess.run([*command, PROGRAM, *arguments], env=started_in, capture_output=True, text=True,
                                      timeout=30)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr, f"zelvorin: --data-dir takes a folder, and {folder} {why} (see --help)\n")
        after = {name: os.lstat(self.folder / name) for name in os.listdir(self.folder)}
        self.assertEqual({name: (facts.st_mode, facts.st_size, facts.st_mtime_ns) for name, facts in after.items()},
                         {name: (facts.st_mode, facts.st_size, facts.st_mtime_ns) for name, facts in before.items()})
        self.assertEqual(regular.read_text(), "mine")
        for name in ["shut", "closed"]:
            (self.folder / name).chmod(0o700)
            self.assertEqual(os.listdir(self.folder / name), ["photo.jpg"])
            self.assertEqual((self.folder / name / "photo.jpg").read_text(), name)

    def test_a_save_that_cannot_be_opened_is_said_at_the_start_and_at_the_end_and_left_as_it_is(self):
        save = self.folder / "progress.json"

        def unreadable():
            save.write_text('{"jumlahKoin": 500}')
            save.chmod(0)

        def a_socket():
            with socket.socket(socket.AF_UNIX) as listening:
                listening.bind(str(save))

        for kind, make, why in [("a folder", lambda: (save.mkdir(), (save / "mine").write_text("{}")), "Is a directory"),
                                ("a FIFO", lambda: os.mkfifo(save), "it is not a regular file"),
                                ("a socket", a_socket, "No such device or address"),
                                ("a link to nothing", lambda: save.symlink_to(self.folder / "disk" / "save.json"),
                                 "it links to nothing"),
                                ("a link to itself", lambda: save.symlink_to(save), "Too many levels of symbolic links"),
                                ("a file that may not be read", unreadable, "Permission denied")]:
            with self.subTest(kind):
                subprocess.run(["rm", "-rf", save], check=True)
                make()
                before = {name: os.lstat(self.folder / name) for name in os.listdir(self.folder)}
                game, ask = self.start_at_the_menu(self.as_a_player(), stderr=subprocess.PIPE, text=True)
                self.addCleanup(game.stderr.close)
                self.tap_the_flag(ask)
                ask("step 1")
                game.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait(timeout=60), 1, "the change was lost")
                self.assertEqual(game.stderr.read().splitlines(), [
                    f"zelvorin: {save} cannot be read ({why}), so nothing earned or bought until the game ends will be "
                    "kept",
                    f"zelvorin: nothing of this game was saved, as {save} cannot be read"])
                after = {name: os.lstat(self.folder / name) for name in os.listdir(self.folder)}
                self.assertEqual({name: (facts.st_mode, facts.st_size, facts.st_mtime_ns) for name, facts in after.items()},
                                 {name: (facts.st_mode, facts.st_size, facts.st_mtime_ns) for name, facts in before.items()})

    def test_a_save_that_failed_is_tried_again_at_the_end_and_a_lost_one_ends_it_with_a_failure(self):
        save = self.folder / "progress.json"
        for room_again, status in [(False, 1), (True, 0)]:
            with self.subTest(room_again=room_again):
                player = self.as_a_player()
                self.folder.chmod(0o555)
                game, ask = self.start_at_the_menu(player, stderr=subprocess.PIPE, text=True)
                self.addCleanup(game.stderr.close)
                self.tap_the_flag(ask)
                ask("step 1")
                if room_again:
                    self.folder.chmod(0o755)
                game.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait(timeout=60), status)
                said = game.stderr.read().splitlines()
                self.folder.chmod(0o755)
                cannot = (f"zelvorin: cannot save {save} (Permission denied); the game tries again at the next change "
                          "and when it ends")
                if room_again:
                    self.assertEqual(said, [cannot, f"zelvorin: {save} is saved again"])
                    self.assertEqual(json.loads(save.read_text())["Language"], 1)
                else:
                    self.assertEqual(said, [cannot, f"zelvorin: the last changes of this game are not saved, as {save} "
                                                    "cannot be written"])
                    self.assertFalse(save.exists())

    def test_a_folder_that_cannot_be_locked_is_said_in_one_line(self):
        lock = self.folder / "zelvorin.lock"
        elsewhere = Path(self.enterContext(tempfile.TemporaryDirectory()))

        def a_socket():
            with socket.socket(socket.AF_UNIX) as listening:
                listening.bind(str(lock))

        kinds = [("a folder", lock.mkdir, "Is a directory"),
                 ("a link", lambda: lock.symlink_to(elsewhere / "mine"), "Too many levels of symbolic links"),
                 ("a read-only file", lambda: (lock.write_text(""), lock.chmod(0o444)), "Permission denied"),
                 ("a socket", a_socket, "No such device or address")]
        if os.geteuid() == 0:
            kinds.append(("another player's file", lambda: lock.write_text(""), "Permission denied"))
        for kind, make, why in kinds:
            with self.subTest(kind):
                self.folder.chmod(0o755)
                subprocess.run(["rm", "-rf", lock], check=True)
                make()
                player = self.as_a_player()
                if kind != "another player's file" and os.geteuid() == 0:
                    os.chown(lock, NOBODY.pw_uid, NOBODY.pw_gid, follow_symlinks=False)
                # The player may write in the folder, but not list it, so the folder itself cannot be opened to lock.
                self.folder.chmod(0o300)
                game, console = self.start(player, stderr=subprocess.PIPE, text=True)
                self.addCleanup(game.stderr.close)
                console.sendall(b"step 1\n")
                console.recv(100)
                game.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait(timeout=60), 0)
                self.folder.chmod(0o755)
                self.assertEqual(game.stderr.read(), f"zelvorin: cannot lock {lock} ({why}), so a second copy of the "
                                                     f"game started with {self.folder} is not kept out\n")

    def test_a_folder_that_can_be_written_but_not_listed_is_still_kept_to_one_game(self):
        # The folder itself cannot be opened to lock it, so the file beside the save is locked instead.
        player = self.as_a_player()
        self.folder.chmod(0o300)
        self.addCleanup(self.folder.chmod, 0o755)
        first, console = self.start(player, stderr=subprocess.PIPE, text=True)
        self.addCleanup(first.stderr.close)
        command, environment = player
        second = subprocess.run([*command, PROGRAM, "--data-dir", self.folder], env=environment, capture_output=True,
                                text=True, timeout=30)
        self.assertEqual((second.returncode, second.stderr),
                         (1, f"zelvorin: the game is already running with {self.folder}\n"))
        first.send_signal(signal.SIGTERM)
        self.assertEqual(first.wait(timeout=60), 0)
        self.assertEqual(first.stderr.read(), "")

    def test_a_folder_that_can_be_written_but_not_listed_keeps_the_save(self):
        player = self.as_a_player()
        self.folder.chmod(0o300)
        self.addCleanup(self.folder.chmod, 0o755)
        game, ask = self.start_at_the_menu(player, stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.stderr.close)
        self.tap_the_flag(ask)
        ask("step 1")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(timeout=60), 0)
        self.assertEqual(game.stderr.read(), "")
        self.folder.chmod(0o755)
        self.assertEqual(json.loads((self.folder / "progress.json").read_text())["Language"], 1)
        self.assertEqual([name for name in os.listdir(self.folder) if ".new-" in name], [])

    def test_the_save_is_kept_in_the_accounts_home_whoever_started_it_from_wherever(self):
        account = pwd.getpwuid(os.getuid()).pw_dir
        elsewhere = self.folder / "elsewhere"
        for environment, folder in [({"HOME": None}, f"{account}/.local/share/zelvorin"),
                                    ({"HOME": ""}, f"{account}/.local/share/zelvorin"),
                                    ({"HOME": "home"}, f"{account}/.local/share/zelvorin"),
                                    ({"HOME": "/home/ana", "XDG_DATA_HOME": "share"}, "/home/ana/.local/share/zelvorin"),
                                    ({"HOME": "/home/ana", "XDG_DATA_HOME": ""}, "/home/ana/.local/share/zelvorin"),
                                    ({"HOME": "/home/ana", "XDG_DATA_HOME": "/data"}, "/data/zelvorin")]:
            with self.subTest(environment):
                changed = dict(HEADLESS, **{key: value for key, value in environment.items() if value is not None})
                for key in ["XDG_DATA_HOME", *(key for key, value in environment.items() if value is None)]:
                    if key not in environment or environment[key] is None:
                        changed.pop(key, None)
                elsewhere.mkdir(exist_ok=True)
                done = subprocess.run([PROGRAM, "--help"], env=changed, cwd=elsewhere, capture_output=True, text=True,
                                      timeout=30)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertIn(f"(default: {folder})", done.stdout)
