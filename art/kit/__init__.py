"""The drawing kit that every scene shares. All of it can be imported from here: `from art.kit import dot, rose`."""
from art.kit.asset import *
from art.kit.borders import *
from art.kit.curves import *
from art.kit.flowers import *
from art.kit.frames import *
from art.kit.headroom import *
from art.kit.ornaments import *
from art.kit.palette import *
from art.kit.svg import *
from art.kit.ui import *
