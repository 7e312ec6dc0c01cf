"""The spa: its room, the couple close up, what goes on their faces, and the tools. The salons share much of it."""
from art.spa import close_ups, room, tools, treatments


def assets():
    for module in (room, close_ups, treatments, tools):
        yield from module.assets()
