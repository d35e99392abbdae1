/*
 * Builds the names of the configuration files from the game mode and the difficulty.
 */
#include <fmt/core.h>

#include "foundation/MonsterTables.h"
#include "foundation/TreasureTables.h"

namespace {

std::string fileOfMode(std::string_view stem, const char* endlessFile, TOLM_MODE mode, int difficulty) {
    // Comes before the range check, so the endless mode accepts any difficulty.
    if (mode == TOLM_MODE_ENDLESS) return endlessFile;
    const bool normal = mode == TOLM_MODE_NORMAL;
    const int hardest = normal ? TOLM_DIFFICULTY_PURGATORY : TOLM_DIFFICULTY_NIGHTMARE;
    if (difficulty < TOLM_DIFFICULTY_NORMAL || difficulty > hardest) return {};
    // A difficulty of 2, where the mode has it, gives "monstersAttribute_2.plist" in the normal
    // mode and "monstersAttribute_2_dl.plist" in the others.
    return fmt::format("{}_{}{}.plist", stem, difficulty, normal ? "" : "_dl");
}

}  // namespace

std::string monsterFile(TOLM_MODE mode, int difficulty) {
    return fileOfMode("monstersAttribute", "tolmEventMonsterAttribute.plist", mode, difficulty);
}

std::string treasureFile(TOLM_MODE mode, int difficulty) {
    return fileOfMode("treasureAttribute", "dailyDungeonTreasureAttribute_role.plist", mode, difficulty);
}

std::string prizePoolFile(TOLM_MODE mode) {
    return mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS ? "prizePoolAttribute.plist"
                                                                 : "prizePoolAttribute_dl.plist";
}
