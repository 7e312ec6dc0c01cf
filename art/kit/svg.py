"""SVG primitives. A shape is a string of SVG; wherever shapes are taken, lists and generators of them will do too.

The y axis points down, and angles are in degrees, clockwise.
"""
import hashlib
import math
import re
from xml.sax.saxutils import escape

SCRIPT_FONT = 'font-family="Lobster Two, Lobster" font-weight="bold" font-style="italic"'
SLAB_FONT = 'font-family="Roboto Slab" font-weight="bold"'

_FAR = 4000  # Beyond the edge of any picture.
_REFERENCE = re.compile(r"#(d_[0-9a-f]{10})")
_definitions = {}


def join(*shapes):
    """One shape out of many. None and False are left out, so `wanted and shape` can be passed."""
    return "".join(shape if isinstance(shape, str) else join(*shape) for shape in shapes if shape)


def number(value):
    return f"{round(value, 3) + 0:g}"


def define(tag, attributes, body):
    """Registers a definition and returns its id, which depends on its content alone."""
    name = "d_" + hashlib.sha1(f"{tag} {attributes} {body}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return name


def _definitions_used_by(body):
    used, unread = set(), [body]
    while unread:
        fresh = set(_REFERENCE.findall(unread.pop())) - used
        used |= fresh
        unread += (_definitions[name] for name in fresh)
    return "".join(_definitions[name] for name in sorted(used))


def document(size, drawing, centre=(0, 0), scale=1):
    """A whole SVG file of `size` pixels with the drawing's point `centre` in its middle."""
    body = join(drawing)
    width, height = size[0] / scale, size[1] / scale
    view = " ".join(map(number, (centre[0] - width / 2, centre[1] - height / 2, width, height)))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" viewBox="{view}" '
            f'stroke-linecap="round" stroke-linejoin="round"><defs>{_definitions_used_by(body)}</defs>{body}</svg>')


# Paints


def _stops(colours):
    last = max(len(colours) - 1, 1)
    stops = ((i / last, stop) if isinstance(stop, str) else stop for i, stop in enumerate(colours))
    return "".join(f'<stop offset="{number(offset)}" stop-color="{colour}"/>' for offset, colour in stops)


def gradient(*colours, radial=False, across=False, between=None, focus=None):
    """A paint running down the shape, `across` it, outwards, or `between` two points of the drawing.

    A stop is a colour or (offset, colour). `focus` moves a radial gradient's heart, in fractions of the shape's box.
    A level or upright line has no box: only `between` can paint it.
    """
    if radial:
        heart = f'fx="{focus[0]}" fy="{focus[1]}"' if focus else ""
        return f"url(#{define('radialGradient', heart, _stops(colours))})"
    axis = "" if across else 'x2="0" y2="1"'
    if between:
        (x1, y1), (x2, y2) = (map(number, point) for point in between)
        axis = f'gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"'
    return f"url(#{define('linearGradient', axis, _stops(colours))})"


def pattern(width, height, *shapes, stagger=False, turn=0, scale=1):
    """A paint repeating shapes drawn about the origin. `stagger` puts another copy on each corner of the tile."""
    motif = reused(*shapes)
    corners = [(x, y) for x in (0, width) for y in (0, height)] if stagger else []
    tile = join(at(x, y, motif) for x, y in [(width / 2, height / 2), *corners])
    attributes = (f'width="{width}" height="{height}" patternUnits="userSpaceOnUse" '
                  f'patternTransform="rotate({turn}) scale({scale})"')
    return f"url(#{define('pattern', attributes, tile)})"


# Shapes


def _paint(fill, line, width, opacity):
    stroke = f' stroke="{line}" stroke-width="{number(width)}"' if line != "none" else ""
    return f'fill="{fill}"{stroke}' + (f' opacity="{number(opacity)}"' if opacity != 1 else "")


def path(d, fill="none", line="none", width=2, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
    return f'<path d="{d}" {_paint(fill, line, width, opacity)}{dashes}/>'


def stroke(d, line, width=2, opacity=1, dash=None):
    """An unfilled path. `dash` is (drawn, gap); (0, gap) makes a row of dots."""
    return path(d, "none", line, width, opacity, dash)


def oval(x, y, rx, ry, fill, line="none", width=1.5, opacity=1):
    return (f'<ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}" '
            f'{_paint(fill, line, width, opacity)}/>')


def dot(x, y, r, fill, line="none", width=1.5, opacity=1):
    return oval(x, y, r, r, fill, line, width, opacity)


def box(x, y, w, h, r, fill, line="none", width=3, opacity=1):
    """A rectangle from its top left corner, with corners of radius `r`."""
    return (f'<rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" rx="{number(r)}" '
            f'{_paint(fill, line, width, opacity)}/>')


def polar(r, angle):
    """The point `r` from the origin, `angle` degrees clockwise from straight up."""
    return r * math.sin(math.radians(angle)), -r * math.cos(math.radians(angle))


def pair(point):
    return f"{number(point[0])} {number(point[1])}"


def polyline(points):
    """Path data through the points."""
    return "M" + "L".join(map(pair, points))


def polygon(points, fill="none", line="none", width=2, opacity=1):
    return path(polyline(points) + "Z", fill, line, width, opacity)


def star(x, y, r, fill, line="none", width=2, opacity=1, points=5, waist=0.5):
    corners = (polar(r * (waist if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return polygon(((x + dx, y + dy) for dx, dy in corners), fill, line, width, opacity)


def lettering(x, y, words, size, fill, line="none", width=4, font=SCRIPT_FONT, align="middle"):
    """Text standing on the baseline `y`. The outline lies behind the letters, so they keep their weight."""
    start = f'<text x="{number(x)}" y="{number(y)}" font-size="{size}" text-anchor="{align}" {font}'
    outline = line != "none" and f'{start} {_paint(line, line, 2 * width, 1)}>{escape(words)}</text>'
    return join(outline, f'{start} fill="{fill}">{escape(words)}</text>')


# Groups


def at(x, y, *shapes, scale=1, turn=0):
    """Shapes scaled, turned and then moved to (x, y). `scale` may be a pair."""
    steps = [f"translate({pair((x, y))})"]
    if turn:
        steps.append(f"rotate({number(turn)})")
    if scale != 1:
        steps.append(f"scale({pair(scale) if isinstance(scale, tuple) else number(scale)})")
    return f'<g transform="{" ".join(steps)}">{join(*shapes)}</g>'


def reused(*shapes):
    """The shapes, stored once in the file however often they are placed."""
    return f'<use href="#{define("g", "", join(*shapes))}"/>'


def flipped(*shapes, about=0):
    """The mirror image in the upright line x = `about`."""
    return at(2 * about, 0, *shapes, scale=(-1, 1))


def mirrored(*shapes, about=0):
    """The shapes together with their mirror image."""
    half = reused(*shapes)
    return half + flipped(half, about=about)


def rosette(count, *shapes, turn=0):
    """Copies turned evenly about the origin."""
    spoke = reused(*shapes)
    return join(at(0, 0, spoke, turn=turn + 360 * i / count) for i in range(count))


def faded(opacity, *shapes):
    return f'<g opacity="{number(opacity)}">{join(*shapes)}</g>'


def clipped(outline, *shapes):
    """What lies inside `outline`: path data, or plain shapes (not groups)."""
    edge = outline if outline.startswith("<") else f'<path d="{outline}"/>'
    return f'<g clip-path="url(#{define("clipPath", "", edge)})">{join(*shapes)}</g>'


def masked(mask, *shapes):
    """The shapes, shown where the drawing `mask` is white and fading to nothing where it is black or empty."""
    region = f'maskUnits="userSpaceOnUse" x="{-_FAR}" y="{-_FAR}" width="{2 * _FAR}" height="{2 * _FAR}"'
    return f'<g mask="url(#{define("mask", region, join(mask))})">{join(*shapes)}</g>'


def holed(holes, *shapes):
    """The shapes with `holes` cut out: path data, or shapes painted black."""
    holes = join(holes)
    cut = holes if holes.startswith("<") else path(holes, "#000")
    return masked(box(-_FAR, -_FAR, 2 * _FAR, 2 * _FAR, 0, "#fff") + cut, *shapes)


def _filtered(steps, shapes):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return f'<g filter="url(#{define("filter", region, steps)})">{join(*shapes)}</g>'


def blurred(radius, *shapes):
    """A true blur. It is slow over large areas: `glow` and `shadow` cost next to nothing."""
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', shapes)


def silhouette(colour, *shapes):
    """The shapes in one flat colour."""
    return _filtered(f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>', shapes)


def drop_shadowed(*shapes, drop=3, blur=3, colour="#3a0d2266"):
    """The shapes above their own soft shadow; as slow as `blurred`."""
    figure = reused(*shapes)
    return at(0, drop, blurred(blur, silhouette(colour, figure))) + figure


def glow(x, y, r, colour="#ffe9a0", opacity=0.8, ry=None):
    """A soft spot of `colour` (#rrggbb) that fades to nothing at its rim."""
    fade = gradient(colour, (0.35, colour + "b8"), (0.7, colour + "38"), colour + "00", radial=True)
    return oval(x, y, r, ry or r, fade, opacity=opacity)


def shadow(x, y, rx, ry, opacity=0.45):
    """A soft shadow on the ground."""
    return glow(x, y, rx, "#3a0d22", opacity, ry)
