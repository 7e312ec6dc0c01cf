"""From the game's positions, where y points up, to the drawing's, where it points down."""
from typing import NamedTuple

from art.kit.asset import picture
from art.kit.svg import at

SCENE_SIZE = (768, 1024)
# What a tall phone shows beyond each end of the scene. A background that is drawn that far is not seen mirrored.
HEADROOM = 320
TALL_SCENE_SIZE = (768, 1024 + 2 * HEADROOM)


class Frame(NamedTuple):
    """Where a scene or a sprite lies in the drawing.

    The game measures a child's position from the bottom left corner of its parent, and so do these methods:

        table = SCENE.child((384, 200), (600, 300))
        bowl = table.child((120, 260), (140, 100), scale=0.8)
        yield bowl.picture("Bowl.png", draw_bowl)  # draw_bowl draws it in its place in the scene.
    """

    size: tuple  # In the sprite's own pixels.
    centre: tuple = (0, 0)  # In the drawing.
    scale: float = 1  # Units of the drawing to one of those pixels.

    def point(self, x, y):
        """The point of the drawing that the game calls (x, y) in this frame."""
        return (self.centre[0] + (x - self.size[0] / 2) * self.scale,
                self.centre[1] - (y - self.size[1] / 2) * self.scale)

    def child(self, position, size, scale=1, anchor=(0.5, 0.5)):
        """The frame of a sprite that the game adds to this one."""
        x, y = (position[i] + (0.5 - anchor[i]) * size[i] * scale for i in (0, 1))
        return Frame(size, self.point(x, y), self.scale * scale)

    def picture(self, name, draw, *args):
        """The sprite's file: whatever of the drawing `draw(*args)` lies in this frame."""
        return picture(name, self.size, draw, *args, centre=self.centre, scale=1 / self.scale)

    def place(self, *shapes):
        """Shapes drawn about the origin in the sprite's pixels, moved to where the sprite is."""
        return at(*self.centre, *shapes, scale=self.scale)


def canvas_frame(size):
    """A frame whose top left corner is the drawing's origin."""
    return Frame(size, (size[0] / 2, size[1] / 2))


SCENE = canvas_frame(SCENE_SIZE)
