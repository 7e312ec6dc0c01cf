"""What makes a drawing look glued to a card."""
from art.kit import define, drop_shadowed, join

CARD_SIZE = (534, 710)

# Drops the glows, swells what is left by blurring and sharpening it, and paints that cream.
_CREAM_MARGIN = ('<feComponentTransfer in="SourceAlpha"><feFuncA type="discrete" tableValues="0 0 1"/>'
                 '</feComponentTransfer><feGaussianBlur stdDeviation="2.2"/>'
                 '<feComponentTransfer result="swollen"><feFuncA type="linear" slope="9" intercept="-0.4"/>'
                 '</feComponentTransfer><feFlood flood-color="#fffaf0"/><feComposite in2="swollen" operator="in"/>'
                 '<feComposite in="SourceGraphic"/>')


def raised(*shapes):
    return drop_shadowed(*shapes, drop=2.5, blur=1.6)


def cut_out(*shapes):
    """Cut from cream card with a narrow margin, so that it stands out on paper of any colour."""
    margin = define("filter", 'color-interpolation-filters="sRGB"', _CREAM_MARGIN)
    return raised(f'<g filter="url(#{margin})">{join(*shapes)}</g>')


def card_outline(inset, r=14, size=CARD_SIZE):
    """A clockwise loop `inset` from the card's edge, starting at the middle of the top."""
    x, y = size[0] / 2 - inset, size[1] / 2 - inset
    return f"M0 {-y}H{x - r}Q{x} {-y} {x} {r - y}V{y - r}Q{x} {y} {x - r} {y}H{r - x}Q{-x} {y} {-x} {y - r}" \
           f"V{r - y}Q{-x} {-y} {r - x} {-y}Z"
