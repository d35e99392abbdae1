"""How floors and runs end: the cards at the stairs, the death screen and the two settlements."""

from areas import equipment, items, loot
from kit import *

# The stairs
texts({
    700141: "Before you descend",
    700142: "Take one gift",
    700144: "Go down without a gift?",
    700146: "Watch a video to take both",
})
sheet("ui_downstairs", {
    "ui_downstairs_bg.png": panel(580, 460).add(banner(400, 54), y=193),
    "ui_downstairs_card_01.png": panel(136, 148, "leather"),
    "ui_downstairs_card_02.png": frame(152, 164, "yellow", 6),
    "ui_downstairs_hook.png": disc(36, 36, "green", "✓"),
})
sheet("ui_downstairs_btn", {
    "ui_btn_godownstairs.png": button(220, 56, "green", "Go down"),
    "ui_btn_godownstairs1.png": button(220, 56, "blue", "🎬 Take both"),
    "ui_btn_downstairs_close.png": disc(52, 52, "red", "✕"),
})

# Death
texts({
    700030: "The first is free",
    700145: "You do not have enough coupons. Visit the store?",
    521022: "Tap to return to town",
    521185: "Tap to wake at the last camp",
    521043: "The torch gutters out.\nFar above, the town keeps a light in the window.",
    521036: "The first guardian keeps its stair.\nNow you know how it moves.",
    521037: "The second guardian turns away.\nYou were closer than it thinks.",
    521038: "The third guardian has seen many like you.\nFew of them came back.",
    521039: "The fourth guardian bars the way.\nOnly one door lies beyond it.",
    521040: "So near the bottom, your strength gives out.",
    521041: "You have seen its true face.\nNext time it will not surprise you.",
    521103: "In this heat, the first guardian never tires.",
    521104: "The second guardian adds your name to the ashes.",
    521109: "The third guardian laughs in the smoke.",
    521110: "The fourth guardian hardly looked up.",
    521111: "The deep closes over you, and goes on dreaming.",
})
sheet("game_ui_dead", {
    "ui_btn_gaming_dead_revival.png": button(240, 60, "green").add(caption("Revive", 92, 30, "white"), x=-56),
    "ui_btn_gaming_dead_giveup.png": button(240, 60, "red", "Give up"),
    "ui_btn_gaming_dead_free.png": button(280, 60, "blue", "🎬 Revive for free"),
})
sheet("general_ui_symbol", {"symbol_gaming_reel.png": icon("🎫", 36)})

SECONDS_TO_DECIDE = 9
shadow_of_death = skeleton("fx_dead_shadow", fill(860, 1140, "black", 0.8))
# Below the minimap in the top right corner.
shadow_of_death.slot("words", banner(440, 84, "blood", "You have fallen"), y=250)
shadow_of_death.slot("count", {str(n): disc(120, 120, "ink", str(n)) for n in range(1, SECONDS_TO_DECIDE + 1)}, y=120)
shadow_of_death.clip(
    "fx-dead-shadow", SECONDS_TO_DECIDE, keys("color", "body", (0, 0), (0.08, 0.55), (1, 1)),
    *[show("count", str(SECONDS_TO_DECIDE - second), second / SECONDS_TO_DECIDE) for second in range(SECONDS_TO_DECIDE)],
    events=[(second + 0.05, "sound") for second in range(SECONDS_TO_DECIDE)])


# Settlements
def reward_box(name, tone):
    box = skeleton(name).slot("light", glow(240, 240, tone), y=50).slot("body", icon("🎁", 130), y=50)
    box.box("bound_01", 150, 150, y=50)
    box.clip("appear", 0.5, pop).clip("idle1", 1.4, bob(8)).clip("idle2", 1.0, sway(8))
    box.clip("disappear", 0.5, grow(1, 1.5), keys("color", "body", (0, 1), (0.8, 0)), fade_out("light"))


reward_box("dreamtolm_rewardbox", "purple")
reward_box("dailytolm_rewardbox", "teal")

dream_board = panel(400, 170, "night").add(caption("The dream ends on floor", 320, 40), y=36)
skeleton("dreamtolm_accountboard", dream_board).slot("moon", icon("🌙", 84), y=104).clip("animation1", 1.0, sway(8, on="moon"))
sheet("ui_settlement_specialeffects", {"ui_settlement_clear.png": banner(240, 56, "purple", "100 · Cleared!")})
sheet("ui_settlement_survivalbonus", {"ui_settlement_survivalbonus.png": banner(260, 60, "purple", "Survival bonus")})
sheet("general_icon_item", {"icon_0001_refreshpotion.png": icon("🔮", 60)})

texts({513064: "Stage %d"})
skeleton("dailytolm_title", banner(380, 80, "teal")).clip("idle", 2.0, pulse(1.02))
skeleton("dailytolm_vortexcrack", glow(56, 56, "teal", "🌀")).clip("idle", 3.0, spin)

DREAM_ITEMS = [items.MATERIALS[0], items.MATERIALS[1], items.MATERIALS[2], [items.ELIXIR], [items.BLESSING_STONE]]
table("battleRewardItems_dl.plist", {row: {"rewardID": list(ids)} for row, ids in enumerate(DREAM_ITEMS, 1)})
table("battleRewardEquipments_dl.plist", {
    row: {"zone1": {"rewardID": list(equipment.BY_RARITY[equipment.GOLDEN])},
          "zone2": {"rewardID": list(equipment.BY_RARITY[equipment.DARK_GOLDEN if row <= 5 else equipment.SUIT])}}
    for row in range(1, 16)})

table("dailyDungeonSettle.plist", {
    stage: {"AC_book": 10 * stage, "AC_Petbook": 2 * stage, "AC_num": 2, "AC_box": loot.CRYSTAL_CHEST,
            "FA_book": 3 * stage, "FA_Petbook": stage // 2, "FA_num": 1, "FA_box": loot.WOODEN_CHEST}
    for stage in range(1, loot.ENDLESS_STAGES + 1)})
