#!/usr/bin/python3
"""Renders the SVG sheets into the atlases and loose pictures that the game loads, and installs the font."""

import json
from pathlib import Path

import asset_build
import atlas
import sheets
from asset_build import BrokenSource

FONT = Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")
LOOSE_FOLDERS = {"app", "internal", "native_data"}
# These screens load an atlas of their own. Every other picture goes into the game's packs.
SCREEN_ATLASES = ["SceneSplash", "SceneLoading", "SceneMore"]
GAME_PACKS = [f"Zelvorin-{number}" for number in range(13)]
PACKER = Path(atlas.__file__).read_bytes()


def read_pictures(files):
    pictures = {}
    for file in files:
        for picture in sheets.load(file.resolve()).pictures():
            if pictures.setdefault(picture.name, picture) is not picture:
                raise BrokenSource(file, f"{picture.name} is also drawn in {pictures[picture.name].sheet}")
    return list(pictures.values())


def render(picture, cache):
    source = f"{picture.sheet} ({picture.name})"
    file = cache.get(picture.svg, ".png", lambda path: asset_build.run(source, ["rsvg-convert", "-o", path], picture.svg))
    measures = cache.get((file.name, PACKER), ".json", lambda path: path.write_text(json.dumps(atlas.measure(file))))
    size, crop = json.loads(measures.read_text())
    if not crop:
        raise BrokenSource(source, "the picture is empty")
    return atlas.Frame(picture.name, file, tuple(size), tuple(crop))


def make_atlases(frames):
    atlases = []
    for screen in [*SCREEN_ATLASES, None]:
        own = [frame for frame in frames if screen == (folder(frame) if folder(frame) in SCREEN_ATLASES else None)]
        packed, left_over = atlas.pack([screen] if screen else GAME_PACKS, own)
        if left_over:
            raise BrokenSource(left_over[0].name, f"no room in the atlases for this and {len(left_over) - 1} more")
        atlases += packed
    return atlases


def folder(frame):
    return frame.name.partition("/")[0]


def install_atlas(packed, cache, out):
    layout = (PACKER, [(frame.name, frame.file.name, x, y) for frame, x, y in packed.placed])
    frames = [frame for frame, _, _ in packed.placed]
    for suffix, write in [(".png", packed.write_picture), (".plist", packed.write_frame_list)]:
        asset_build.install(cache.get(layout, suffix, write), out / "tpack" / (packed.name + suffix))
    contact_sheet = cache.get(layout, ".jpg", lambda path: atlas.write_contact_sheet(frames, FONT, path))
    asset_build.install(contact_sheet, out.parent / "contact-sheets" / f"{packed.name}.jpg")


def build():
    parser = asset_build.options(__doc__, asset_build.SOURCES / "pictures")
    parser.add_argument("--show", nargs="+", type=Path, metavar="SHEET",
                        help="only render these sheets, into the folder 'preview' beside --out, with a contact sheet")
    args = parser.parse_args()
    cache = asset_build.Cache(args.cache)
    pictures = read_pictures(args.show or sorted(args.sources.rglob("*.svg")))
    frames = asset_build.in_parallel(lambda picture: render(picture, cache), pictures)
    if args.show:
        preview = args.out.parent / "preview"
        for frame in frames:
            asset_build.install(frame.file, preview / frame.name)
        atlas.write_contact_sheet(frames, FONT, preview / "contact-sheet.png")
        print(preview / "contact-sheet.png")
        return
    loose = {args.out / frame.name: frame.file for frame in frames if folder(frame) in LOOSE_FOLDERS}
    for target, file in loose.items():
        asset_build.install(file, target)
    asset_build.remove_others(loose, [args.out / name for name in LOOSE_FOLDERS])
    atlases = make_atlases([frame for frame in frames if folder(frame) not in LOOSE_FOLDERS])
    asset_build.in_parallel(lambda packed: install_atlas(packed, cache, args.out), atlases)
    asset_build.install(FONT, args.out / "fonts" / "Dimbo.ttf")


if __name__ == "__main__":
    asset_build.main(build)
