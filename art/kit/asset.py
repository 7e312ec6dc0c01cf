"""Descriptions of the files that the bake makes. Creating one is cheap: the work is put off until it is baked."""
import dataclasses
import hashlib
import pathlib
import shutil
import subprocess
from typing import Callable

from art.kit.svg import document


class BakeError(Exception):
    """Something could not be made; the message is meant for the person running the bake."""


@dataclasses.dataclass(frozen=True)
class Asset:
    """One file. It is written again only when the text that `describe` returns has changed."""

    name: str
    describe: Callable[[], str]
    write: Callable[[str, pathlib.Path], None]  # Given the description and the file to write.
    cost: float = 0  # Roughly in seconds: the costliest start first, so that no core is left waiting at the end.


def run_tool(*command, stdin=None):
    """Runs a program and returns its output as bytes. `stdin` is text or bytes."""
    words = [str(word) for word in command]
    fed = stdin.encode() if isinstance(stdin, str) else stdin or b""
    try:
        result = subprocess.run(words, input=fed, capture_output=True, check=False)
    except OSError as error:
        raise BakeError(f"cannot run {words[0]}: {error.strerror}") from error
    if result.returncode != 0:
        complaint = result.stderr.decode(errors="replace").strip()
        raise BakeError(f"{words[0]} failed with status {result.returncode}: {complaint}")
    return result.stdout


def rasterise(svg, target):
    run_tool("rsvg-convert", "--unlimited", "--output", target, stdin=svg)


def picture(name, size, draw, *args, centre=(0, 0), scale=1):
    """A PNG of `size` cut from the drawing `draw(*args)`, with the drawing's point `centre` in its middle.

    `scale` is in pixels per unit of the drawing.
    """
    width, height = size
    return Asset(name, lambda: document(size, draw(*args), centre, scale), rasterise, width * height / 1e6)


def canvas(name, size, draw, *args):
    """A PNG whose top left corner is the drawing's origin, as suits a background."""
    return picture(name, size, draw, *args, centre=(size[0] / 2, size[1] / 2))


def text_file(name, compose, *args):
    """A file holding the text `compose(*args)`."""
    return Asset(name, lambda: compose(*args), lambda text, target: target.write_text(text, encoding="utf-8"))


def copied_file(name, source):
    source = pathlib.Path(source)
    return Asset(name, lambda: hashlib.sha256(source.read_bytes()).hexdigest(),
                 lambda _, target: shutil.copyfile(source, target))


def recipe(name, description, write, cost=1):
    """A file made by `write(target)`, which may leave scratch files in `target.parent`.

    `description` is a text, or a function returning one, that changes whenever the result would.
    """
    describe = description if callable(description) else lambda: description
    return Asset(name, describe, lambda _, target: write(target), cost)
