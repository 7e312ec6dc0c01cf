"""The screens round the wedding: loading, the main menu with its rate popup, the level screen, and the spa's clock."""
from art.menus import clock, levels, loading, main_menu, rating


def assets():
    for screen in (loading, main_menu, rating, levels, clock):
        yield from screen.assets()
