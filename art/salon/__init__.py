"""The hair salons: the locks that a head of hair is built from, and the tools on the shelf."""
from art.kit import canvas, picture
from art.salon import bottles, locks, tools

TOOL_SIZE = (110, 170)
BOTTLE_SIZE = (84, 160)

TOOLS = {
    "PanelShampoo": bottles.shampoo,
    "HairGrower": bottles.hair_grower,
    "Scissor": tools.scissors,
    "Trimmer": tools.trimmer,
    "Razor": tools.razor,
    "Comb": tools.comb,
    "CURLER": tools.curler,
    "STRAIGHTNER": tools.straightener,
    "SOFTCURLER": tools.soft_curler,
}
DYE_LAYERS = {"": bottles.dye_bottle, "_cap": bottles.dye_cap, "_Text": bottles.dye_label}
LOCKS = {"Straight": locks.straight, "Curl": locks.ringlet, "Soft_Curl": locks.wavy}


def standing(name, size, draw):
    """Tools are drawn standing on the origin."""
    return picture(name, size, draw, centre=(0, -size[1] / 2))


def assets():
    for name, draw in TOOLS.items():
        yield standing(f"HV_{name}.png", TOOL_SIZE, draw)
    yield standing("HV_blower.png", (160, 160), tools.blower)
    for suffix, draw in DYE_LAYERS.items():
        yield standing(f"HV_Color_bottle{suffix}.png", BOTTLE_SIZE, draw)
    for kind, draw in LOCKS.items():
        for frame, wind in enumerate((0, 1), 1):
            yield canvas(f"HV_{kind}_Hair_{frame}.png", locks.SIZE, draw, wind)
