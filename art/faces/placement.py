"""Where a face stands in a picture."""
from typing import NamedTuple

from art.kit.asset import picture


class Placement(NamedTuple):
    """The point between the eyes, in the game's coordinates (y up), and the face's scale there."""
    x: float
    y: float
    scale: float

    def to_game(self, point):
        """Where a point of the face lands."""
        return self.x + point[0] * self.scale, self.y - point[1] * self.scale

    def to_face(self, point):
        """The point of the face that lies at one of the game's positions."""
        return (point[0] - self.x) / self.scale, (self.y - point[1]) / self.scale

    def picture(self, name, size, position, draw, *args):
        """The drawing `draw(*args)`, made in the face's frame, cut for a sprite that the game puts at `position`."""
        return picture(name, size, draw, *args, centre=self.to_face(position), scale=self.scale)
