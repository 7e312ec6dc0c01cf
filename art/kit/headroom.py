"""What a tall phone shows above and below a background that would look wrong upside down. In the scene's frame."""
from art.kit.asset import picture
from art.kit.borders import border, lattice
from art.kit.flowers import swags
from art.kit.frames import HEADROOM, SCENE_SIZE, TALL_SCENE_SIZE
from art.kit.ornaments import lace_mandala
from art.kit.palette import GOLD_LIGHT, INK
from art.kit.svg import box, clipped, faded, gradient

_WIDTH, _HEIGHT = SCENE_SIZE


def tall_picture(name, draw, *args, middle_x=_WIDTH / 2):
    """A background drawn from -`HEADROOM` to `HEADROOM` below the scene, with `middle_x` running down its middle."""
    return picture(name, TALL_SCENE_SIZE, draw, *args, centre=(middle_x, _HEIGHT / 2))


def pleated_cloth(top, tone):
    """Hangs across the scene from `top`, `HEADROOM` long."""
    def over_it(paint):
        return box(0, top, _WIDTH, HEADROOM, 0, paint)

    return ([box(x, top, 64, HEADROOM, 0, tone.silk) for x in range(0, _WIDTH, 64)],
            over_it(gradient(INK + "66", INK + "00")), over_it(lattice("#ffffff22", 64)))


def awning(tone, motif="flowers"):
    return (pleated_cloth(-HEADROOM, tone), swags(0, _WIDTH, 30 - HEADROOM, 4, 50, 11),
            border(f"M-16-15H{_WIDTH + 16}", 28, tone, motif))


def carpet(tone, motif="flowers"):
    floor = box(0, _HEIGHT, _WIDTH, HEADROOM, 0, gradient(tone.dark, tone.line))
    return (floor, clipped(floor, faded(0.3, lace_mandala(_WIDTH / 2, _HEIGHT + HEADROOM, 270, GOLD_LIGHT, 20, 0.4))),
            border(f"M-16 {_HEIGHT + 15}H{_WIDTH + 16}", 28, tone, motif))
