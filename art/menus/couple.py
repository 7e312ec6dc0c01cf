"""Bride and groom together, as the menus show them."""
from art.bride import dressed_bride
from art.ceremony.tokens import wedding_garland
from art.groom import dressed_groom
from art.kit import at


def newlyweds(apart=140):
    """Side by side in their garlands. The origin lies between them at the height of her eyes; they stand on y 780."""
    garland = at(0, 162, wedding_garland())
    return at(apart, -20, dressed_groom(with_turban=True), garland), at(-apart, 0, dressed_bride(), garland)
