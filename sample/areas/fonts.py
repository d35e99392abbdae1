"""The bitmap fonts. Screens show them at a scale of about 0.7."""

from kit import *

PLAIN = "dejavu/DejaVuSansCondensed.ttf"
BOLD = "dejavu/DejaVuSansCondensed-Bold.ttf"
HEADING = "dejavu/DejaVuSerifCondensed-Bold.ttf"

font("font_text_content.fnt", PLAIN, 28, line_height=34)
font("font_description.fnt", PLAIN, 17, line_height=20)
font("font_title.fnt", HEADING, 30, line_height=36, outline=2)
font("font-gaming.fnt", BOLD, 28, line_height=32, outline=2)
font("font_number.fnt", BOLD, 28, line_height=32, outline=2)
font("font_itemnumber.fnt", BOLD, 20, line_height=24, outline=2)
