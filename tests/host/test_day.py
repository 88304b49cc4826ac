"""Plays a whole day in the real program through its console, as a child would, and listens to the terminal meanwhile.
ZELVORIN names the program."""

import json
import math
import os
import re
import signal
import socket
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = Path(os.environ["ZELVORIN"])
# A developer's ZELVORIN_DEBUG would rightly fill the terminal.
HEADLESS = {key: value for key, value in os.environ.items() if key != "ZELVORIN_DEBUG"} | {
    "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
WIDTH, HEIGHT = 1366, 768
BABIES = 2
# What one coin adds to the balance.
COIN = 5
FRAME = 1 / 60
# How long the player waits for anything before it gives up, in seconds of the game's time.
LONGEST_WAIT = 30
# For a change of screen, which fades for 0.2 s and drops touches meanwhile.
FADE = 0.25


def at(x):
    """Where a place of the 1024 wide layout is, in the middle of the wider window."""
    return x + (WIDTH - 1024) / 2


# Where a mother stands to be served, at the reception and going home.
DESK = (at(513), 454)


def centre(sight):
    x, y, width, height = sight["box"]
    return x + width / 2, y + height / 2


def plus(point, offset):
    return point[0] + offset[0], point[1] + offset[1]


def inside(point, sight):
    x, y, width, height = sight["box"]
    return x <= point[0] <= x + width and y <= point[1] <= y + height


def visible(sight):
    x, y, width, height = sight["box"]
    on_screen = x <= WIDTH and x + width >= 0 and y <= HEIGHT and y + height >= 0
    return sight["opacity"] > 0 and width > 0 and height > 0 and on_screen


def touch(phase, point):
    return f"{phase} {point[0]:.1f} {point[1]:.1f}"


class Stuck(Exception):
    pass


class Player:
    """A child at the game, over its console. It sees what a child would, the pictures and texts that are not hidden,
    transparent, shrunk to nothing or off the screen, and lets the game's time pass only by steps. The screens that it
    has seen, in turn, are its `road`."""

    def __init__(self, console):
        self.console = console
        self.now = 0
        self.tree = None
        self.road = []

    def ask(self, *commands):
        self.console.write("".join(command + "\n" for command in commands))
        self.console.flush()
        answers = [json.loads(self.console.readline()) for _ in commands]
        self.now += sum(float(command[5:]) for command in commands if command.startswith("step "))
        # Any command but a look may change the screen.
        self.tree = answers[-1] if commands[-1] == "tree" else None
        return answers

    def scene(self):
        if self.tree is None:
            self.ask("tree")
        if self.road[-1:] != [self.tree["scene"]]:
            self.road.append(self.tree["scene"])
        return self.tree["scene"]

    def find_all(self, name):
        self.scene()
        return [sight for sight in self.tree["nodes"]
                if visible(sight) and (name in sight["picture"] if "picture" in sight else sight["text"] == name)]

    def find(self, name):
        return next(iter(self.find_all(name)), None) or self.stuck(f"{name} is not to be seen")

    def sees(self, name):
        return bool(self.find_all(name))

    def coins(self):
        """The coin counter, the one number of four digits on a screen."""
        self.scene()
        return next(int(sight["text"]) for sight in self.tree["nodes"] if re.fullmatch(r"\d{4}", sight.get("text", "")))

    def stuck(self, reason):
        raise Stuck(f"{reason} (in {self.scene()} at {self.now:.1f} s)")

    def step(self, seconds):
        self.ask(f"step {seconds}")

    def wait_for(self, what, done):
        for _ in range(round(LONGEST_WAIT / FRAME)):
            if done():
                return
            self.ask(f"step {FRAME}", "tree")
        self.stuck(f"waited {LONGEST_WAIT} s for {what}")

    def wait_for_scene(self, name):
        self.wait_for(f"{name} to open", lambda: self.scene() == name)
        self.step(FADE)

    def tap(self, point):
        self.ask(touch("down", point), touch("up", point))

    def tap_on(self, name):
        self.tap(centre(self.find(name)))

    def slide(self, start, end, moves=10):
        """Moves a finger that is down along a line, one move a frame."""
        self.ask(*(command for move in range(1, moves + 1)
                   for command in (touch("move", [a + (b - a) * move / moves for a, b in zip(start, end)]),
                                   f"step {FRAME}")))

    def drag(self, start, end):
        self.ask(touch("down", start))
        self.slide(start, end)
        self.ask(touch("up", end))

    def drag_from(self, name, end):
        self.drag(centre(self.find(name)), end)

    def rub_away(self, spot, handle, offset=(0, 0)):
        """Takes the tool and keeps bringing it to the first spot in sight, one move a frame, until none is left."""
        finger = handle
        self.ask(touch("down", finger))
        for _ in range(round(LONGEST_WAIT / FRAME)):
            if not self.sees(spot):
                break
            target = plus(centre(self.find(spot)), offset)
            self.slide(finger, target, 1)
            finger = target
        self.ask(touch("up", finger))
        if self.sees(spot):
            self.stuck(f"{len(self.find_all(spot))} of {spot} were left after {LONGEST_WAIT} s")

    # What every activity ends with.

    def collect_coins(self, babies):
        goal = self.coins() + babies * COIN
        for _ in range(round(LONGEST_WAIT / 0.25)):
            if self.coins() == goal:
                return
            # Coins grow for 0.2 s before they can be taken.
            for coin in self.find_all("Coin.png"):
                if coin["picture"] == "Coin.png":
                    self.tap(centre(coin))
            self.ask("step 0.25", "tree")
        self.stuck(f"the balance reached {self.coins()} instead of {goal}")

    def press_result_play(self):
        play = "SceneDialogAktifitas/ButtonPlay1.png"
        self.wait_for("the result's Play", lambda: self.sees(play))
        self.step(1)
        self.tap_on(play)

    # The day, in its order.

    def start_day(self):
        self.wait_for_scene("SceneMenu")
        self.wait_for("the menu's Play", lambda: self.sees("SceneMenu/ButtonPlay1.png"))
        self.tap_on("SceneMenu/ButtonPlay1.png")

    def wait_for_mother(self):
        """Waits until a mother has come to rest at the desk, and tells whose mother she is."""
        def at_desk():
            return next((baby for baby in range(1, 5) for mother in self.find_all(f"CharaMomi{baby}_")
                         if math.dist(centre(mother), DESK) < 0.5), None)
        self.step(0.1)
        self.wait_for("a mother at the desk", at_desk)
        self.step(0.6)
        return at_desk()

    def play_reception(self):
        self.wait_for_scene("Scene01Resepsionis")
        for tray in self.find_all("KursiTatakan"):
            self.wait_for_mother()
            self.drag(DESK, plus(centre(tray), (0, 50)))
        self.collect_coins(BABIES)
        self.press_result_play()

    def play_play_room(self):
        self.wait_for_scene("Scene02Bermain")
        while True:
            self.wait_for("a baby to ask for milk", lambda: self.sees("BalonKata"))
            self.step(0.25)
            # The balloon's tail points down and to the right.
            tail = plus(centre(self.find("BalonKata")), (80, -135))
            baby = min(self.find_all("Chara"), key=lambda sight: math.dist(centre(sight), tail))
            self.drag_from("ButtonBotol1", centre(baby))
            if not self.sees("MikSusu"):
                self.stuck(f"{baby['picture']} did not take the bottle")
            self.wait_for("the bottle to be empty", lambda: not self.sees("MikSusu"))
            # For the baby's balloon to go, or the next to come.
            self.step(0.1)
            if not self.sees("BalonKata"):
                break
        self.collect_coins(BABIES)
        self.press_result_play()

    def wait_for_hint(self):
        self.wait_for("the hand of the hint", lambda: self.sees("TanganPointer"))
        self.step(0.35)

    def play_lunch(self):
        self.wait_for_scene("Scene03Maksi")
        self.wait_for_hint()
        for vegetable in ["BrokoliUtuh", "WortelUtuh", "KentangUtuh", "TomatUtuh"]:
            if self.sees(vegetable):
                x, y, width, height = self.find("BlenderGelas.png")["box"]
                self.drag_from(vegetable, (x + width / 2, y + height))
                self.step(0.4)
        for _ in ["on", "off"]:
            self.wait_for_hint()
            self.tap_on("BlenderButton")
        self.wait_for("the full jar", lambda: self.sees("BlenderPenuh"))
        self.wait_for_hint()
        bowls = range(1, len(self.find_all("Mangkuk")) + 1)
        for slot in bowls:
            self.drag_from("BlenderPenuh" if slot == 1 else "BlenderKalong", centre(self.find(f"Mangkuk{slot}")))
            self.step(3.8)
        self.wait_for("the blender to leave the table", lambda: not self.sees("Blender"))
        for _ in range(3):
            for slot in bowls:
                self.step(0.8)
                bowl = centre(self.find(f"Mangkuk{slot}"))
                self.drag_from(f"Sendok{slot}", bowl)
                self.drag_from(f"Sendok{slot}", plus(bowl, (0, 100)))
        if self.sees("SupJadi") or self.sees("SendokIsi"):
            self.stuck("porridge was left after three spoonfuls each")
        self.collect_coins(len(bowls))
        self.press_result_play()

    def change_nappy(self):
        # Each step's drags, in the order of the hints: a piece, and how far to pull it or what to bring it to.
        steps = [[("PopokTutup2", (-70, 0)), ("PopokTutup3", (70, 0))], [("PopokTutup1", (0, -100))],
                 [("Itunya", (0, -100))], [("PopokKotor", "TempatSampah")], [("Bedak.png", "BayiKakiBadan")],
                 [("IconPopok", "BayiKakiBadan")], [("PopokBuka3", (0, 100))],
                 [("PopokBuka1", (70, 0)), ("PopokBuka2", (-70, 0))]]
        self.wait_for_scene("Scene05GantiPopok")
        for drags in steps:
            self.wait_for("the hand of the hint", lambda: self.sees("TanganPointer"))
            self.step(0.8)
            for piece, where in drags:
                start = centre(self.find(piece))
                self.drag(start, centre(self.find(where)) if isinstance(where, str) else plus(start, where))
        self.wait_for_scene("Scene04Tidur")

    def play_nap(self):
        self.wait_for_scene("Scene04Tidur")
        while True:
            self.wait_for("a baby to cry", lambda: self.sees("Mewek") or self.coin_popped())
            if self.coin_popped():
                break
            head = centre(self.find("Mewek"))
            if self.sees("Panah"):
                self.ask(touch("down", head), touch("move", plus(head, (20, 0))))
                self.wait_for("the rocked baby to stop crying", lambda: not self.sees("Mewek"))
                self.ask(touch("up", head))
            elif self.sees("Scene04Tidur/Popok"):
                self.tap_on("Scene04Tidur/Popok")
                self.change_nappy()
            else:
                self.drag_from("ButtonBotol1", head)
                if not self.sees("MikCucu"):
                    self.stuck("the crying baby did not take the bottle")
                self.wait_for("the bottle to be empty", lambda: not self.sees("MikCucu"))
        self.collect_coins(BABIES)
        self.press_result_play()

    def coin_popped(self):
        return any(coin["picture"] == "Coin.png" for coin in self.find_all("Coin.png"))

    def soap_baby(self):
        # Of the baby's 19 patches of foam the soap makes 17, each full at an opacity of 225, and the shampoo the rest.
        def soaped():
            return sum(foam["opacity"] == 225 for foam in self.find_all("Busa")) == 17
        x, y, width, height = self.find("Mandi_0")["box"]
        finger = centre(self.find("MandiSabun.png"))
        self.ask(touch("down", finger))
        for stroke in range(40):
            if soaped():
                break
            target = (x + width * (stroke % 2), y + 40 * (stroke % 10))
            self.slide(finger, target)
            finger = target
        self.ask(touch("up", finger))
        self.step(0.6)
        if not soaped():
            self.stuck("the soap left patches without foam")

    def play_side_task(self):
        self.wait_for("the balloon of a request", lambda: self.sees("MandiRequest"))
        self.step(0.3)
        self.tap_on("MandiRequest")
        self.wait_for("the side task", lambda: self.scene().lower().startswith("scene06mandi_"))
        self.step(FADE)
        if self.sees("SikatGigi"):
            self.rub_away("Kotoran", centre(self.find("SikatGigi")), (25, -75))
        elif self.sees("CottonStick"):
            self.rub_away("Kotoran", centre(self.find("CottonStick")), (0, -125))
        else:
            for nail in range(1, 11):
                # The scissors are free again 0.6 s after a cut.
                self.step(0.7)
                self.drag_from("PotongGunting", plus(centre(self.find(f"/PotongKuku{nail}.png")), (0, 130)))
        self.wait_for("the stamp", lambda: self.sees("StempelOK.png"))
        self.wait_for_scene("Scene06Mandi")

    def bathe_baby(self):
        self.soap_baby()
        self.drag_from("MandiShampooSprite", plus(centre(self.find("Mandi_0")), (0, 150)))
        self.step(4.5)
        if len(self.find_all("Busa")) != 19:
            self.stuck(f"{len(self.find_all('Busa'))} patches of foam after the shampoo")
        x, y, width, height = self.find("MandiShower.png")["box"]
        self.rub_away("Busa", (x + width / 2, y + height - 50), (90, 70))
        self.play_side_task()
        self.rub_away("Basah", centre(self.find("/Handuk")))
        self.collect_coins(1)

    def babies_waiting(self):
        """The number beside the baby button."""
        panel = self.find("PanelButtonBayi")
        return next(sight["text"] for sight in self.tree["nodes"] if "text" in sight and inside(centre(sight), panel))

    def play_bath(self):
        self.wait_for_scene("Scene06Mandi")
        while True:
            self.bathe_baby()
            if self.babies_waiting() == "0":
                break
            self.wait_for("the hand that points to the next baby", lambda: self.sees("TanganPointer"))
            self.tap_on("ButtonBayi1")
            # For the next baby to be carried in.
            self.step(1)
        self.press_result_play()

    def play_going_home(self):
        self.wait_for_scene("Scene07Pulang")
        for _ in self.find_all("KursiTatakan"):
            mother = self.wait_for_mother()
            baby = next((sight for sight in self.find_all(f"Chara{mother}Idle") if centre(sight)[0] > at(800)), None)
            self.drag(centre(baby or self.stuck(f"the baby of mother {mother} was not on a chair")), DESK)
        self.collect_coins(BABIES)
        claim, restart = "Scene07Pulang/ButtonClaim1.png", "Scene07Pulang/ButtonRestart1.png"
        self.wait_for("the gift or Restart", lambda: self.sees(claim) or self.sees(restart))
        if self.sees(claim):
            self.step(1)
            self.tap_on(claim)
        self.wait_for("Restart", lambda: self.sees(restart))
        self.step(0.5)

    def play_day(self):
        for part in (self.start_day, self.play_reception, self.play_play_room, self.play_lunch, self.play_nap,
                     self.play_bath, self.play_going_home):
            try:
                part()
            except Stuck as stuck:
                raise Stuck(f"{part.__name__}: {stuck}") from None


class Day(unittest.TestCase):
    def test_from_the_splash_to_going_home_the_program_prints_nothing(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        data = folder / "data"
        terminal = {name: self.enterContext(open(folder / name, "w+")) for name in ("stdout", "stderr")}
        options = ["--console", "--size", f"{WIDTH}x{HEIGHT}", "--seed", "1", "--data-dir", data]
        game = subprocess.Popen([PROGRAM, *options], env=HEADLESS, **terminal)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)

        def printed():
            for file in terminal.values():
                file.seek(0)
            return {name: file.read() for name, file in terminal.items()}

        while True:
            try:
                console = self.enterContext(socket.create_connection(("127.0.0.1", 4433), timeout=60)).makefile("rw")
                break
            except ConnectionRefusedError:
                self.assertIsNone(game.poll(), printed())
                time.sleep(0.05)
        player = Player(console)
        # Another game on this machine may have had the port first. The screenshot lies beside the progress.
        shot = Path(player.ask("shot")[0].get("path", ""))
        self.assertEqual(shot.parent, data, "another game holds the console's port")
        try:
            player.play_day()
        except Stuck as stuck:
            self.fail(f"{stuck}\n{printed()}")
        self.assertEqual(player.coins(), 30 * BABIES)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(timeout=60), 0)

        self.assertEqual(printed(), {"stdout": "", "stderr": ""})
        self.assertEqual(json.loads((data / "progress.json").read_text())["jumlahKoin"], 30 * BABIES)
        self.assertRegex(" ".join(player.road), "^SceneSplash SceneLoading SceneMenu Scene01Resepsionis Scene02Bermain "
                         f"Scene03Maksi (Scene04Tidur Scene05GantiPopok ){{{BABIES}}}Scene04Tidur "
                         f"(Scene06Mandi Scene06[Mm]andi_[A-Za-z]+ ){{{BABIES}}}Scene06Mandi Scene07Pulang$")


if __name__ == "__main__":
    unittest.main()
