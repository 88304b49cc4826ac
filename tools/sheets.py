"""Reads the SVG sheets and cuts each picture out as a drawing that stands alone. docs/art-and-sound.md has the rules."""

import functools
import itertools
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from asset_build import BrokenSource

SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
ET.register_namespace("", SVG[1:-1])


@dataclass(frozen=True)
class Picture:
    name: str
    sheet: Path
    svg: bytes


class Sheet:
    """One SVG file: its pictures, its parts by id, and its style sheet."""

    def __init__(self, path):
        self.path = path
        try:
            self.root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as problem:
            raise BrokenSource(path, problem) from None
        self.parts = {}
        for element in self.root.iter():
            if "id" in element.attrib and self.parts.setdefault(element.get("id"), element) is not element:
                raise BrokenSource(path, f"the id '{element.get('id')}' is used twice")
        self.styles = [block for style in self.root.iter(SVG + "style") for block in self._blocks(style.text or "")]

    def _blocks(self, css):
        imports = re.compile(r"""@import\s+url\(["']?([^"')]+)["']?\);""")
        try:
            return [(self.path.parent / name).read_text() for name in imports.findall(css)] + [imports.sub("", css)]
        except OSError as problem:
            raise BrokenSource(self.path, problem) from None

    def find(self, reference):
        """The sheet and the element that '#id' or 'other.svg#id' names."""
        file, _, part = reference.partition("#")
        sheet = load((self.path.parent / file).resolve()) if file else self
        if part not in sheet.parts:
            raise BrokenSource(self.path, f"'{reference}' names nothing")
        return sheet, sheet.parts[part]

    def settings(self, element, attribute):
        """The words of an attribute such as data-with="baby=3 lang=EN", by name."""
        words = element.get(attribute, "").split()
        if not all("=" in word for word in words):
            raise BrokenSource(self.path, f"{attribute}='{element.get(attribute)}' has a word without '='")
        return dict(word.split("=", 1) for word in words)

    def pictures(self):
        for element in self.root.iterfind(f".//{SVG}svg[@data-name]"):
            axes = self.settings(element, "data-variants")
            for values in itertools.product(*(choices.split(",") for choices in axes.values())):
                variant = dict(zip(axes, values))
                try:
                    name = element.get("data-name").format(**variant)
                    yield Picture(name, self.path, _Cutter(self).cut(element, variant))
                except KeyError as axis:
                    raise BrokenSource(self.path, f"{element.get('data-name')} has no variants for {axis}") from None
                except RecursionError:
                    raise BrokenSource(self.path, f"a part of {name} uses itself") from None


load = functools.cache(Sheet)


def _vary(text, variant):
    """Turns every 'baby-1' into 'baby-3' when the variant says baby=3."""
    for axis, value in variant.items():
        text = re.sub(rf"\b{axis}-[A-Za-z0-9]+", f"{axis}-{value}", text)
    return text


class _Cutter:
    """Copies one picture with every part that it uses written out in place, so that style rules reach into them."""

    def __init__(self, sheet):
        self.sheet = sheet
        self.used_sheets = {}
        self.definitions = ET.Element(SVG + "defs")
        self.defined = {}

    def cut(self, element, variant):
        root = self._copy(self.sheet, element, variant)
        root.attrib.pop("x", None)
        root.attrib.pop("y", None)
        # The picture's own sheet comes last, so that its rules win over those of the sheets it borrows from.
        sheets = [sheet for sheet in self.used_sheets if sheet is not self.sheet] + [self.sheet]
        style = ET.SubElement(self.definitions, SVG + "style")
        style.text = "".join(dict.fromkeys(block for sheet in sheets for block in sheet.styles))
        root.insert(0, self.definitions)
        return ET.tostring(root)

    def _copy(self, sheet, element, variant):
        self.used_sheets[sheet] = None
        variant = variant | sheet.settings(element, "data-with")
        copy = ET.Element(element.tag)
        copy.text, copy.tail = element.text, element.tail
        reference = None
        for key, value in element.attrib.items():
            if key in ("href", XLINK_HREF):
                reference = _vary(value, variant)
            elif key == "class":
                copy.set(key, _vary(value, variant))
            elif key != "id" and not key.startswith("data-"):
                copy.set(key, re.sub(r"url\(([^)]+)\)", lambda url: f"url({self._define(sheet, url[1], variant)})", value))
        if element.tag == SVG + "use":
            return self._expand(copy, *sheet.find(reference or ""), variant)
        if reference:
            copy.set("href", self._define(sheet, reference, variant))
        for child in element:
            if child.tag == SVG + "use" and element.tag == SVG + "clipPath":
                # A clip path may hold no group, so here the reference stays one.
                target = self._define(sheet, child.get("href") or child.get(XLINK_HREF, ""), variant)
                kept = {key: value for key, value in child.attrib.items() if key in ("x", "y", "transform")}
                ET.SubElement(copy, child.tag, kept, href=target)
            else:
                copy.append(self._copy(sheet, child, variant))
        return copy

    def _expand(self, use, sheet, part, variant):
        use.tag = SVG + "g"
        x, y = use.attrib.pop("x", "0"), use.attrib.pop("y", "0")
        ET.SubElement(use, SVG + "g", transform=f"translate({x} {y})").append(self._copy(sheet, part, variant))
        return use

    def _define(self, sheet, reference, variant):
        """Copies a gradient, pattern, mask or path into the picture and returns its new reference."""
        home, part = sheet.find(_vary(reference.strip("\"'"), variant))
        key = (part, tuple(variant.items()))
        if key not in self.defined:
            self.defined[key] = f"part{len(self.defined)}"
            copy = self._copy(home, part, variant)
            copy.set("id", self.defined[key])
            self.definitions.append(copy)
        return "#" + self.defined[key]
