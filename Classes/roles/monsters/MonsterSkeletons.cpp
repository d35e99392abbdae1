/*
 * Finds the skeleton files of a monster from its id alone. The names stand in four lists, two of
 * monsters and two of bosses, and a name's place in its list is its id minus the list's first id.
 * skeletonsOfMonster looks the id up in all of them and adds the prefixes and suffixes of the file
 * names. Order and length of the lists are therefore part of the data: a name put in or taken out
 * in the middle gives every later id the wrong figure.
 */
#include "roles/monsters/MonsterSkeletons.h"

#include <span>

#include "roles/BossState.h"

namespace {

// The early list holds 60 names, for ids 1001 to 1060. The numbers behind its rows give the id of
// the first name in the row.
constexpr int kFirstEarlyMonster = 1001;
constexpr int kFirstLateMonster = 1101;

// clang-format off
constexpr const char* kEarlyMonsters[] = {
    "mouse",                 "bat",                   "thief",                 "ghostfire",            // 1001
    "rock",                  "elftree",               "demon",                 "slime",                // 1005
    "box_a",                 "lantern",               "spider",                "ghost%s",              // 1009
    "worm%s",                "biting_mage",           "flytrap",               "lice",                 // 1013
    "biting_warrior",        "wood_elf%s",            "walking_bird",          "biting_assassin",      // 1017
    "bramble_turtle",        "smelly_flower",         "box_a",                 "ent%s",                // 1021
    "murloc%s",              "Jellyfish%s",           "mushroom",              "sea_horse%s",          // 1025
    "mosasaurs%s",           "coral%s",               "box_a",                 "crocodile",            // 1029
    "water_elf%s",           "hunter%s",              "dark_dragon%s",         "sea_giant%s",          // 1033
    "blood_demon%s",         "succubi%s",             "heretic%s",             "box_a",                // 1037
    "eye_demon%s",           "lava%s",                "pit_lord%s",            "lost_miner%s",         // 1041
    "crazy_rabbit%s",        "fire_lizard%s",         "light_drake%s",         "the_death%s",          // 1045
    "cupid%s",               "unicorn%s",             "teddy%s",               "kappa%s",              // 1049
    "cactus%s",              "anyone%s",              "box_a",                 "harp%s",               // 1053
    "voodoo%s",              "sky_sword%s",           "halfgod%s",             "light_dragon%s",       // 1057
};

// Holds 60 names, for ids 1101 to 1160. An entry with %s has its file name completed by
// loadSkeleton; one without it has a single figure. The repeated box_a entries are needed, as each
// fills the place of its own id.
constexpr const char* kLateMonsters[] = {
    "skeleton_archer%s",     "raven%s",               "tomb_digger%s",         "corpse_crasher%s",     // 1101
    "nightmare_pumpkin%s",   "shadow_warrior%s",      "net_spider%s",          "skeleton_warrior%s",   // 1105
    "bellman%s",             "tortured_soul%s",       "forager%s",             "box_a",                // 1109
    "ethereal%s",            "ocean_spirit%s",        "crystal_fortress%s",    "dark_spirit%s",        // 1113
    "aerolite%s",            "storm_master%s",        "flame_spirit%s",        "nature_spirit%s",      // 1117
    "feared%s",              "slipspace_tracker%s",   "box_a",                 "light_spirit%s",       // 1121
    "hell_grass%s",          "awar_scout%s",          "butcher%s",             "box_a",                // 1125
    "eater%s",               "lightless_sword%s",     "the_edge%s",            "corrupt_titan%s",      // 1129
    "cheater%s",             "fear_monster%s",        "awar_warlord%s",        "dragon_slayer%s",      // 1133
    "forbidden_warrior%s",   "smart%s",               "priest%s",              "executioner%s",        // 1137
    "equipment_master%s",    "colossus%s",            "unyielding_soul%s",     "everthing_tree%s",     // 1141
    "box_a",                 "servant_guard%s",       "mars%s",                "holy_monster%s",       // 1145
    "high_elf%s",            "cold_dragon%s",         "box_a",                 "fear_shadow%s",        // 1149
    "land_dragon%s",         "dragon_tongue%s",       "dominate_dragon%s",     "dragon_speaker%s",     // 1153
    "red_dragon%s",          "human_dragon%s",        "abyss_dragon%s",        "wind_runner%s",        // 1157
};
// clang-format on

constexpr const char* kEarlyBosses[] = {"idolum", "giant_worm", "kraken", "satan", "nobody"};
// Counts up from kBossChimera as the early bosses do from kBossIdolum, so the boss ids of each
// list have to be consecutive and in this order.
constexpr const char* kLateBosses[] = {"chimera", "element_master", "awar", "thor", "azathoth"};

/// The name of an id in a list that counts up from `firstId`; empty outside it.
std::string nameIn(std::span<const char* const> names, int firstId, int id) {
    // The lower bound is tested first, so the index is never negative. Id 1003 in the early list
    // gives index 2, thief; id 1061 gives 60, which is past the end, and so an empty name.
    return id >= firstId && id - firstId < std::ssize(names) ? names[id - firstId] : "";
}

}  // namespace

// Gives nothing for an id in none of the lists and leaves it to the caller what to show;
// createMonster then uses the mouse or refuses the monster.
std::optional<MonsterSkeletons> skeletonsOfMonster(int monsterId) {
    // Joining the two works as a choice, because the id ranges do not overlap and at least one
    // name is empty. Id 1009 gives ghost%s and so monster_ghost%s. Lists that overlapped would run
    // two names together.
    const std::string monster =
        nameIn(kEarlyMonsters, kFirstEarlyMonster, monsterId) + nameIn(kLateMonsters, kFirstLateMonster, monsterId);
    // Only the figure is set. The two effect names stay empty, which tells newMonster that there
    // are no boss effects to load.
    if (!monster.empty()) return MonsterSkeletons{"monster_" + monster};

    const std::string boss =
        nameIn(kEarlyBosses, kBossIdolum, monsterId) + nameIn(kLateBosses, kBossChimera, monsterId);
    if (boss.empty()) return std::nullopt;
    // For kBossIdolum this gives monster_boss_idolum, fx_idolum_rockfall and fx_idolum_room.
    // kBossNobody has a room but no rockfall, and its empty name makes bossEffectFx1 return
    // without playing anything.
    return MonsterSkeletons{"monster_boss_" + boss, monsterId == kBossNobody ? "" : "fx_" + boss + "_rockfall",
                            "fx_" + boss + "_room"};
}
