"""What every palanquin has in the same place, so that any curtains and any flowers fit it. Widths are from x = 0."""
EAVE_TOP, EAVE_BOTTOM, EAVE_REACH = 366, 394, 244
POST_X = 204
RAIL_Y = 672
POLE_Y, POLE_REACH = 700, 326
BASE_BOTTOM = 776
GROUND = 802
