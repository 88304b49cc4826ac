"""Reads the TOML recipes: one table a sound, with its variants and shared parts written out."""

import tomllib
from dataclasses import dataclass
from pathlib import Path

from asset_build import BrokenSource

PARTS = "parts.toml"


@dataclass
class Recipe:
    name: str
    file: Path
    settings: dict

    def __str__(self):
        return f"{self.file} ({self.name})"


def load(folder):
    parts = read(folder / PARTS) if (folder / PARTS).exists() else {}
    recipes = {}
    for file in sorted(folder.glob("*.toml")):
        if file.name == PARTS:
            continue
        for recipe in recipes_in(file, parts):
            if recipes.setdefault(recipe.name, recipe) is not recipe:
                raise BrokenSource(file, f"{recipe.name} is also made in {recipes[recipe.name].file}")
    return list(recipes.values())


def read(file):
    try:
        return tomllib.loads(file.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise BrokenSource(file, error) from None


def recipes_in(file, parts):
    for name, table in read(file).items():
        stack = table.get("layers") if isinstance(table, dict) else None
        if not stack or not all(isinstance(layer, dict) for layer in stack):
            raise BrokenSource(file, f"{name} needs a list of layers, each a table")
        for variant in table.pop("variants", [""]):
            recipe = Recipe(for_variant(name, variant), file, {})
            try:
                recipe.settings = for_variant(table, variant)
                layers = [with_parts(layer, parts) for layer in recipe.settings["layers"]]
            except KeyError as missing:
                raise BrokenSource(recipe, f"there is no {missing}") from None
            recipe.settings["layers"] = [with_score(layer, recipe) for layer in layers]
            yield recipe


def for_variant(settings, variant):
    """Puts the variant's name in place of each {}, and picks its entry wherever a setting has one for each."""
    if isinstance(settings, str):
        return settings.replace("{}", str(variant))
    if isinstance(settings, list):
        return [for_variant(value, variant) for value in settings]
    if isinstance(settings, dict):
        return {key: for_variant(value[str(variant)] if isinstance(value, dict) else value, variant)
                for key, value in settings.items()}
    return settings


def with_parts(layer, parts):
    """The settings of each part that the layer uses, and then its own."""
    settings = {}
    for part in layer.get("use", "").split():
        settings |= parts[part]
    return settings | {key: value for key, value in layer.items() if key != "use"}


def with_score(layer, recipe):
    """A score's text goes into the recipe, so that a change to it makes the sound again."""
    if "score" not in layer:
        return layer
    file = recipe.file.parent / layer["score"]
    if not file.is_file():
        raise BrokenSource(recipe, f"there is no {layer['score']}")
    recipe.file = file
    return layer | {"score": file.read_text(encoding="utf-8")}
