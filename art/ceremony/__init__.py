"""The wedding ceremony: its venues, the priest and the fire, and what the couple give each other.

Other pictures can borrow `canopy` and `venue` from `art.ceremony.canopies`.
"""
from art.bride.layout import CHEST
from art.ceremony import fire, popup, tokens, tools
from art.ceremony.canopies import VENUES, tall_venue
from art.ceremony.offerings import OFFERINGS, offering
from art.ceremony.priest import priest
from art.kit import canvas, picture, tall_picture

SHAWL = CHEST.child((389.12, 423.24), (364, 760))


def assets():
    for number, place in enumerate(VENUES, 1):
        yield tall_picture(f"Wedding_BG_{number}.png", tall_venue, number, middle_x=0)
        if place.front:
            yield picture(f"Wedding_BG_{number}_Front.png", (160, 1024), place.front, centre=(-304, 512))
    yield picture("Wedding_Pandit.png", (240, 320), priest, centre=(-14, -148))
    yield picture("Wedding_Havan_1.png", (212, 190), fire.altar)
    yield picture("Wedding_Havan_2.png", (212, 190), fire.altar_front)
    for index in range(fire.FRAMES):
        yield picture(f"WV_Havan_Fire_{index + 1}.png", (200, 220), fire.flame_frame, index)
    for number, draw in enumerate(OFFERINGS, 1):
        yield picture(f"IndianWedd_BG_Item_{number}.png", (110, 110), offering, draw)
    yield canvas("Wedding_BottomPanel.png", tools.SHELF_SIZE, tools.shelf)
    for number, look in enumerate(tools.PLATTERS, 1):
        yield picture(f"IndianWedd_Thumb_{number}.png", (150, 150), tools.platter, *look)
    yield SHAWL.picture("IndianWedd_Thumb_Girl_shall.png", tokens.shawl)
    yield picture("IndianWedd_Thumb_Girl_Pan.png", (150, 150), tokens.betel_leaves)
    yield picture("IndianWedd_UseItems_1.png", (190, 300), tokens.wedding_garland)
    # The knot lies behind the couple, so it is set up and to the left, where the gap between them is widest.
    yield picture("IndianWedd_UseItems_2.png", (300, 320), tokens.knot, 112, 50, centre=(36, 118), scale=0.85)
    yield picture("IndianWedd_UseItems_3.png", (100, 120), tokens.mangalsutra)
    yield picture("IndianWedd_UseItems_4.png", (24, 40), tokens.sindoor)
    yield picture("MangalPhera_Popup.png", popup.SIZE, popup.mangal_phera)
