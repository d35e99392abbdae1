"""Everything an area module needs: `from kit import *`."""

from .art import Art, style
from .catalogue import font, picture, pictures, raw_file, sheet, table, texts
from .motions import (blink, bob, fade_in, fade_out, fall, flash, grow, hide, hop, keys, lunge, move, pop, pulse, rise,
                      shake, show, shrink, spin, sway)
from .skeletons import effect, skeleton
from .styles import (arrow, backdrop, banner, bar, blank, bricks, button, caption, cell, disc, fill, frame, glow, icon,
                     panel, plate, rays, ring, shadow, tile, veil)
