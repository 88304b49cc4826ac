"""Packs rendered pictures into atlases, and lays them out on contact sheets."""

import math
import plistlib
from dataclasses import dataclass, field
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

SIDE = 2048
# Each picture's outermost pixels are repeated around it, so that scaling never samples a neighbour.
BORDER = 1


@dataclass(frozen=True)
class Frame:
    """A rendered picture. Only its `crop`, the part that is not transparent, goes into an atlas."""

    name: str
    file: Path
    size: tuple
    crop: tuple

    @property
    def room(self):
        left, top, right, bottom = self.crop
        return right - left + 2 * BORDER, bottom - top + 2 * BORDER


def measure(file):
    """The size of a picture, and its visible part with one clear pixel around for the edge to fade into."""
    with Image.open(file) as image:
        visible = image.convert("RGBA").getchannel("A").getbbox()
        if not visible:
            return image.size, None
        left, top, right, bottom = visible
        return image.size, (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))


@dataclass
class Atlas:
    """One texture. It keeps the largest free rectangles and puts each frame in the topmost one that holds it."""

    name: str
    placed: list = field(default_factory=list)
    free: list = field(default_factory=lambda: [(0, 0, SIDE, SIDE)])

    def place(self, frame):
        width, height = frame.room
        spots = [(top, left) for left, top, right, bottom in self.free if right - left >= width and bottom - top >= height]
        if not spots:
            return False
        y, x = min(spots)
        self.placed.append((frame, x, y))
        pieces = {piece for space in self.free for piece in _around(space, (x, y, x + width, y + height))}
        self.free = [piece for piece in pieces if not any(other != piece and _holds(other, piece) for other in pieces)]
        return True

    def write_picture(self, path):
        width = max((x + frame.room[0] for frame, x, _ in self.placed), default=1)
        height = max((y + frame.room[1] for frame, _, y in self.placed), default=1)
        texture = Image.new("RGBA", (width, height))
        for frame, x, y in self.placed:
            with Image.open(frame.file) as image:
                picture = image.convert("RGBA").crop(frame.crop)
            for dx, dy in [(0, 0), (2, 0), (0, 2), (2, 2), (1, 0), (1, 2), (0, 1), (2, 1), (1, 1)]:
                texture.paste(picture, (x + dx * BORDER, y + dy * BORDER))
        texture.save(path)

    def write_frame_list(self, path):
        frames = {}
        for frame, x, y in self.placed:
            left, top, right, bottom = frame.crop
            frames[frame.name] = dict(x=x + BORDER, y=y + BORDER, width=right - left, height=bottom - top, left=left,
                                      top=top, sourceWidth=frame.size[0], sourceHeight=frame.size[1])
        path.write_bytes(plistlib.dumps({"frames": frames}))


def _around(space, taken):
    """What is left of a free rectangle when `taken` is cut out of it."""
    left, top, right, bottom = space
    if taken[0] >= right or taken[2] <= left or taken[1] >= bottom or taken[3] <= top:
        return [space]
    sides = [(left, top, taken[0], bottom), (taken[2], top, right, bottom),
             (left, top, right, taken[1]), (left, taken[3], right, bottom)]
    return [side for side in sides if side[0] < side[2] and side[1] < side[3]]


def _holds(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def pack(names, frames):
    """Spreads the frames over atlases of the given names. Returns the atlases and the frames that found no room."""
    atlases = [Atlas(name) for name in names]
    largest_first = sorted(frames, key=lambda frame: (-frame.room[0] * frame.room[1], frame.name))
    return atlases, [frame for frame in largest_first if not any(atlas.place(frame) for atlas in atlases)]


def write_contact_sheet(frames, font_file, path, cell=240, columns=8):
    """Shows every frame in its box, with its name and size."""
    font = ImageFont.truetype(str(font_file), 13)
    caption = 36
    columns = max(1, min(columns, len(frames)))
    sheet = Image.new("RGB", (columns * cell, max(1, math.ceil(len(frames) / columns)) * (cell + caption)), "#9fb4c4")
    draw = ImageDraw.Draw(sheet)
    for index, frame in enumerate(sorted(frames, key=lambda frame: frame.name)):
        x, y = index % columns * cell, index // columns * (cell + caption)
        with Image.open(frame.file) as image:
            picture = image.convert("RGBA")
        picture.thumbnail((cell - 8, cell - 8), Image.LANCZOS)
        corner = (x + (cell - picture.width) // 2, y + (cell - picture.height) // 2)
        draw.rectangle((*corner, corner[0] + picture.width - 1, corner[1] + picture.height - 1), "#c6d5e0")
        sheet.paste(picture, corner, picture)
        draw.text((x + 4, y + cell), f"{frame.name.rpartition('/')[2]}\n{frame.size[0]} x {frame.size[1]}", "black", font)
    sheet.save(path)
