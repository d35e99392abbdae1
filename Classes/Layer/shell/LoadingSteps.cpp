/*
 * Runs one step of a loading scene: the rules do their part first, and two of the steps then load
 * the sprite sheets for the dungeon or the town.
 */
#include "Layer/shell/LoadingSteps.h"

#include "app/SceneSteps.h"
#include "foundation/Screens.h"
#include "widgets/Builders.h"

using namespace engine;

bool runLoadingStep(LOADING_TYPE type, int step) {
    // A step that did nothing returns before any sheet is loaded, so the caller can run the same
    // step again.
    if (!scene_steps::run(type, step)) return false;
    // These three types end in the town and share one set of sheets, loaded at step 5; the
    // dungeon's set comes at step 4.
    const bool toTown =
        type == LOADING_TYPE::KeepRun || type == LOADING_TYPE::GiveUpRun || type == LOADING_TYPE::TitleToTown;
    if (type == LOADING_TYPE::EnterDungeon && step == 4) {
        loadSheets({"game_ui_item.plist", "general_icon_item.plist", "general_icon_skill.plist",
                    "general_icon_misc.plist", "game_ui_playerstate.plist", "general_ui_symbol.plist",
                    "game_ui_mission.plist"});
    } else if (toTown && step == 5) {
        loadSheets({"general_ui_btn_package.plist", "shop_sheet.plist", "smithy_sheet.plist", "warehouse_sheet.plist",
                    "mission_sheet.plist", "tolm_sheet.plist", "game_ui_mission.plist", "box_quality_sheet.plist"});
    }
    return true;
}
