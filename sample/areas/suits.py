"""The suit table: set bonuses, the special effects of single pieces, and the curses of bosses."""

from areas.attributes import said
from areas.buffs import SUIT, hero_buff
from kit import *

# The entry of the skill effect table that shows a kind of bonus on whoever it acts on.
LOOKS = {8: 204, 10: 202, 201: 206, 202: 208, 203: 202, 204: 215, 205: 201, 206: 203, 207: 202, 208: 217, 209: 217,
         407: 107, 410: 206}


def bonus(bonus_id, name, kind, description, first=0, second=0, buff=0, visual=0):
    """The description may show the two values as {0} and {1}. `visual` is what shows on its victim."""
    table("suitSkill.plist", {bonus_id: {
        "name": said(name), "des": said(description.format(first, second)), "type": kind,
        "Value1": first, "Value2": second, "Value3": 0, "buffid": buff, "heroeffect": "0", "monsterseffect": str(visual),
    }})
    return bonus_id


WARDEN_BONUSES = [bonus(10011, "Warden's Health", 103, "HP +{0}", 80),
                  bonus(10012, "Warden's Thorns", 21, "{0}% chance to return {1}% of a hit", 30, 50),
                  bonus(10013, "Warden's Oath", 27, "Attack +{1}% for each {0}% of HP lost", 10, 5)]
EMBER_BONUSES = [bonus(10021, "Ember Touch", 10, "{0}% chance to burn for {1}% of a hit", 25, 30, visual=202)]
SEEKER_BONUSES = [bonus(10031, "Seeker's Eye", 401, "Secret rooms are shown")]

BLOODTHIRST = bonus(20001, "Bloodthirst", 2, "Regain {0}% of the damage dealt as HP", 8)
FROSTBITE = bonus(20002, "Frostbite", 8, "{0}% chance to freeze the enemy", 12, visual=204)
AMBUSH = bonus(20003, "Ambush", 12, "The first hit of a fight is critical")
SPELLWARD = bonus(20004, "Spellward", 28, "Magic damage taken -{0}%", 15)
GREED = bonus(20005, "Greed", 31, "Purses hold {0}% more gold", 25)
SWIFTNESS = bonus(20006, "Swiftness", 501, "Attack speed +{0}%", 10, buff=hero_buff(5080001, {46: 0}, source=SUIT))

bonus(30001, "Venom", 205, "Poison deals {1}% of the bite each second", 100, 10, visual=201)
bonus(30002, "Gash", 206, "Bleeding deals {1}% of the cut each second", 100, 10, visual=203)
bonus(30003, "Weakness", 201, "Attack -{0} for {1} seconds", 100, 8, visual=206)
bonus(30004, "Brittleness", 202, "Defence -{0} for {1} seconds", 200, 8, visual=208)
bonus(30005, "Tinder", 203, "Fire defence -{0} for {1} seconds", 50, 8, visual=202)
bonus(30006, "Gloom", 204, "Dark defence -{0} for {1} seconds", 50, 8, visual=215)
bonus(30007, "Scorch", 207, "Burning deals {1}% of the blow each second", 100, 10, visual=202)
bonus(30008, "Decay", 208, "Each stack lowers attack and defences by {1}", 100, 30, visual=217)
bonus(40006, "Wildfire", 207, "Burning deals {1}% of the blow each second", 100, 15, visual=202)
bonus(40007, "Wither", 209, "Each stack lowers attack by {1}", 100, 150, visual=218)
bonus(40008, "Rot", 208, "Each stack lowers attack and defences by {1}", 100, 100, visual=217)
bonus(40010, "Reaping", 407, "Takes {1}% of the current HP", 100, 15, visual=104)
bonus(40015, "False Mercy", 410, "Healing hurts instead", 100, 100, visual=206)
bonus(40016, "Deep Rot", 208, "Each stack lowers attack and defences by {1}", 100, 8, visual=217)
