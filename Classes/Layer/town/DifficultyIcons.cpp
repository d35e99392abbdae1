/*
 * Turns a difficulty into the name of its picture. The banner and stage lookups share one range
 * check and, while getIsInspection holds, one common set of pictures in place of their own.
 */
#include "Layer/town/DifficultyIcons.h"

#include <array>

#include "state/GameController.h"

namespace {

using Icons = std::array<const char*, 4>;

constexpr Icons kBannerIcons{"ui_modeselect_icon_normal.png", "ui_modeselect_icon_nightmare.png",
                             "ui_modeselect_icon_Infernal.png", "ui_modeselect_icon_purgatory.png"};
constexpr Icons kStageIcons{"ui_stageselect_icon_normal.png", "ui_stageselect_icon_hard.png",
                            "ui_stageselect_icon_Infernal.png", "ui_modeselect_icon_purgatory.png"};
constexpr Icons kTonedDownIcons{"ui_modeselect_icon_normal_ban.png", "ui_modeselect_icon_nightmare_ban.png",
                                "ui_modeselect_icon_Infernal_ban.png", "ui_modeselect_icon_purgatory_ban.png"};

const char* iconOf(const Icons& icons, TOLM_DIFFICULTY difficulty) {
    if (difficulty < TOLM_DIFFICULTY_NORMAL || difficulty > TOLM_DIFFICULTY_PURGATORY) return nullptr;
    // The tables have no entry for 0, so difficulty 1 reads entry 0 and difficulty 4 entry 3. The
    // range check has to come first, or the index could leave the array.
    return (GameController::getIsInspection() ? kTonedDownIcons : icons)[difficulty - 1];
}

}  // namespace

const char* bannerIcon(TOLM_DIFFICULTY difficulty) { return iconOf(kBannerIcons, difficulty); }
const char* stageIcon(TOLM_DIFFICULTY difficulty) { return iconOf(kStageIcons, difficulty); }

// There is no range check here: every value other than normal gets the nightmare picture.
const char* dreamIcon(TOLM_DIFFICULTY difficulty) {
    return difficulty == TOLM_DIFFICULTY_NORMAL ? "ui__dream_icon_normal.png" : "ui_dream_icon_nightmare.png";
}
