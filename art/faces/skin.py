"""Skin, with its soft modelling, and the ears."""
from typing import NamedTuple

from art.faces.strokes import brush, feathered, haze
from art.kit.svg import at, clipped, glow, mirrored, oval, path


class Skin(NamedTuple):
    light: str
    base: str
    shade: str
    line: str
    flush: str

    def modelled(self, outline, cheek, chin_y):
        """Fills a head's outline: lit from the front, and warm in the cheeks."""
        cheek_x, cheek_y = cheek
        lights = (glow(-8, -125, 140, self.light, .9, ry=105), glow(0, 20, 40, self.light, ry=90),
                  glow(0, chin_y - 26, 52, self.light, ry=30),
                  mirrored(glow(cheek_x - 14, cheek_y - 22, 72, self.light, ry=46)))
        cheeks = mirrored(glow(cheek_x, cheek_y, 62, self.flush, .45, ry=46))
        return path(outline, self.base) + clipped(outline, haze(outline, 70, self.shade, .9, layers=16), lights, cheeks)

    def ears(self, x, y):
        shell = "M-16-22C-6-50 28-50 29-16C30 8 20 22 13 34C8 52-16 52-22 34Z"
        hollow = glow(4, -2, 19, self.shade, 1, ry=34) + glow(-2, 34, 14, self.flush, .4)
        folds = (brush("M-2-14C4-36 22-32 19-6", 4.5, self.line, opacity=.75)
                 + brush("M-4-8C10-6 11 12-4 22", 4, self.line, opacity=.6))
        return mirrored(at(x, y, path(shell, self.base, self.line, 3), hollow, folds))

    def nose(self, tip_y, wing):
        """A soft nose whose nostrils' wings reach `wing` to either side."""
        under = f"M{-wing + 3} 6C-12 8-10 15 0 15C10 15 12 8 {wing - 3} 6"
        side = f"M{wing - 8}-13C{wing + 2}-7 {wing + 3} 6 {wing - 7} 10"
        bridge = feathered(f"M26 {-tip_y - 22}C10 {-tip_y + 6} 12-34 {wing - 4}-6", 18, self.shade, opacity=.6)
        shading = glow(0, 9, wing + 9, self.shade, .9, ry=18) + glow(0, -3, 26, self.flush, .16, ry=20)
        return at(0, tip_y, bridge, shading, glow(-3, -7, 13, "#ffffff", .5, ry=10),
                  brush(under, 3.6, self.line, opacity=.8),
                  mirrored(brush(side, 3.2, self.line, opacity=.7), oval(wing / 2, 8, 4.5, 2.2, self.line)))

    def neck(self, outline, chin_y):
        shadow = glow(0, chin_y - 10, 170, self.shade, 1, ry=74) * 2
        edges = clipped("M-200 0H200V296H-200Z", path(outline, line=self.line, width=3))
        return path(outline, self.base) + clipped(outline, shadow) + edges
