"""Writes a labelled contact sheet of a family of pictures."""
import argparse
import base64
import pathlib
import struct
import sys
import tempfile

from art.bake import bake, discover, select
from art.kit.asset import BakeError, rasterise
from art.kit.svg import at, box, document, lettering, pattern

WIDTH = 1600
GAP = 10
LABEL_HEIGHT = 20
LABEL_LETTER_WIDTH = 6.8
LABEL_FONT = 'font-family="Liberation Sans"'
CHEQUER = pattern(24, 24, box(-12, -12, 24, 24, 0, "#98a2ae"), box(-12, -12, 12, 12, 0, "#a6afba"),
                  box(0, 0, 12, 12, 0, "#a6afba"))


def _cell(file, largest, zoom, backdrop):
    """A picture under its label, with the width and height that they take."""
    png = file.read_bytes()
    size = struct.unpack(">II", png[16:24])
    scale = min(zoom, largest / max(size))
    width, height = round(size[0] * scale), round(size[1] * scale)
    label = f"{file.stem} {size[0]}x{size[1]}"
    image = f'<image width="{width}" height="{height}" href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
    drawing = (lettering(0, 14, label, 12, "#fff", font=LABEL_FONT, align="start")
               + at(0, LABEL_HEIGHT, box(0, 0, width, height, 0, backdrop), image))
    return drawing, max(width, round(len(label) * LABEL_LETTER_WIDTH)), height + LABEL_HEIGHT


def _sheet(cells):
    placed, x, y, right, bottom = [], GAP, GAP, 0, 0
    for drawing, width, height in cells:
        if x > GAP and x + width + GAP > WIDTH:
            x, y = GAP, bottom
        placed.append(at(x, y, drawing))
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + height + GAP)
    return document((right, bottom), [box(0, 0, right, bottom, 0, "#2b2d38"), placed], (right / 2, bottom / 2))


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art.sheet", description=__doc__)
    parser.add_argument("globs", nargs="+", metavar="GLOB")
    parser.add_argument("-o", "--output", default="sheet.png")
    parser.add_argument("--cell", type=int, default=512, help="shrink pictures to at most this many pixels a side")
    parser.add_argument("--zoom", type=float, default=1, help="enlarge small pictures by this much")
    parser.add_argument("--backdrop", default=CHEQUER, metavar="COLOUR", help="in place of the chequerboard")
    options = parser.parse_args()
    try:
        pictures = [asset for asset in select(discover(), options.globs) if asset.name.endswith(".png")]
        if not pictures:
            raise BakeError("none of these files is a picture")
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch, "pictures")
            bake(pictures, folder)
            cells = [_cell(folder / asset.name, options.cell, options.zoom, options.backdrop) for asset in pictures]
        rasterise(_sheet(cells), options.output)
    except BakeError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
