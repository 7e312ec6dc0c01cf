"""The whole groom, for the pictures that show him without the game's layering."""
from art.faces import groom as face
from art.groom import whiskers
from art.groom.body import at_face, body
from art.groom.cloth import Fabric, cloth, gold_thread, tie_dye
from art.groom.outfits import OUTFITS
from art.kit import EMERALD, GOLD_LIGHT, IVORY, RUBY, SAFFRON, brooch, path, pearls, tapered


def turban():
    """In the figure's frame, and large enough to cover his hair."""
    red, saffron = Fabric(RUBY, tie_dye(GOLD_LIGHT)), Fabric(SAFFRON)
    dome = "M-52-10C-70-40-66-82-34-97C-10-107 30-106 50-88C70-68 68-36 52-10Q30-34 0-38Q-30-34-52-10Z"
    left = "M-50-2C-64-20-66-46-60-62C-36-66-6-54 12-36C-14-34-38-24-50-2Z"
    right = "M50-2C66-22 68-56 56-76C26-72-6-54-18-33C10-38 38-26 50-2Z"
    plume = [path(tapered(f"M0-62Q{lean / 4}-98 {lean} {tip}", 8), IVORY.light, IVORY.dark, 0.8)
             for lean, tip in ((-14, -108), (24, -106), (-2, -114), (13, -114))]
    return (cloth(dome, red, folds=("M-52-72Q-10-98 40-90", "M-40-64Q0-88 52-80"), roundness=14),
            cloth(left, saffron, folds=("M-60-48Q-30-54 0-38", "M-58-30Q-40-44-14-38"), fold_width=3, roundness=10),
            cloth(right, red, gold_thread(right, 4), folds=("M58-58Q24-58-6-38", "M60-38Q36-48 10-38"), fold_width=3,
                  roundness=10),
            pearls("M0-54Q-28-30-58-52", 2.2), pearls("M0-54Q30-28 60-54", 2.2), plume,
            brooch(0, -56, 14, RUBY, EMERALD))


def head(beard=0, mustache=0, **look):
    """In the face's frame; `look` takes the arguments of `art.faces.groom.face`."""
    return face.face(**look), face.hair(), beard and whiskers.beard(beard), mustache and whiskers.mustache(mustache)


def dressed_groom(outfit=1, beard=0, mustache=0, with_turban=False, **look):
    """The origin is between his eyes; his hair reaches y -92 and his soles y 797. Items count from 1; 0 is none."""
    return body(), OUTFITS[outfit - 1](), at_face(head(beard, mustache, **look)), with_turban and turban()
