#pragma once

/// The attribute values of a game object. Each field's name is also its configuration key and its column name.
struct Attributes {
    int level = 0;
    int price = 0;
    int sell_price = 0;

    // Before strengthening. A positive one overrides its plain twin when either is read by `caseKeyToAttr`.
    int base_atk_min = 0;
    int base_atk_max = 0;
    int base_hp = 0;
    int base_def = 0;

    int hp = 0;
    int mp = 0;
    int atk = 0;  ///< a scaled sum adds it to both ends of the attack range
    int atk_min = 0;
    int atk_max = 0;
    float speed = 0;  ///< seconds between attacks; it replaces and never adds
    int defence = 0;
    int dodge = 0;
    int mage = 0;
    int reply_hp = 0;
    int reply_mp = 0;
    int atk_fire = 0;
    int atk_water = 0;
    int atk_wood = 0;
    int atk_light = 0;
    int atk_dark = 0;
    int def_fire = 0;
    int def_water = 0;
    int def_wood = 0;
    int def_light = 0;
    int def_dark = 0;
    int crit = 0;
    int penetrate = 0;
    int luck = 0;
    int exp_extra = 0;
    int coin_extra = 0;
    int exp_percent = 0;
    int coin_percent = 0;
    int steal_hp = 0;
    int atk_speed = 0;

    bool reform = false;  ///< came out of a remodel

    bool operator==(const Attributes&) const = default;
};
