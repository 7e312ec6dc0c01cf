"""The music and the sound effects. `effects` lists the files."""

import functools
import hashlib
import pathlib

from art.kit.asset import recipe
from art.sound.effects import MUSIC, NAMES, sound_file


def _sources_digest():
    sources = sorted(pathlib.Path(__file__).parent.glob("*.py"))
    return hashlib.sha256(b"".join(source.read_bytes() for source in sources)).hexdigest()


def _write(name, target):
    target.write_bytes(sound_file(name))


def assets():
    digest = _sources_digest()
    for name in NAMES:
        yield recipe(name, digest, functools.partial(_write, name), cost=10 if name == MUSIC else 0.5)
