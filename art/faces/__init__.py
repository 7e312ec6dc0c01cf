"""The bride's and the groom's faces, as layers that every scene shares.

Each face is drawn in its own frame: origin between the eyes, y down, one unit to a design unit of the close-up.
"""
