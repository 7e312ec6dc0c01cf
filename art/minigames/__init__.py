"""The mini games: their list, their boards and pieces, and the popup that pays."""
from art.minigames import backdrops, belt, faces, pieces, popup, thumbnails


def assets():
    for module in (backdrops, belt, faces, pieces, popup, thumbnails):
        yield from module.assets()
