"""The fonts that the game draws text with, copied from the system under the names it asks for."""
from art.kit.asset import copied_file


def assets():
    yield copied_file("arial.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")
    yield copied_file("Chunk.ttf", "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf")
