/*
 * Carries calls from the platform side into the game: ending the director, the exit view, the date
 * and the call-back text. An exception report makes the opposite trip, leaving again through the
 * bridge.
 */
#include "foundation/NativeEntryPoints.h"

#include "engine/scene/Director.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/PlatformClass.h"
#include "foundation/Text.h"

namespace {

constexpr PlatformClass kCrashReport{"com/orvane/game/util/CrashReport"};
constexpr int kComeBackText = 700065;

}  // namespace

void Java_com_orvane_game_util_CommonUtil_exitGame() { engine::Director::getInstance()->end(); }
void Java_com_orvane_game_util_CommonUtil_clickBack() { CommonUtils::triggerExitGame(); }
void Java_com_orvane_game_util_CommonUtil_showExitGameView() { CommonUtils::showExitGameView(); }
std::string Java_com_orvane_game_util_CommonUtil_getLocationDate() { return CommonUtils::getLocationDate(); }
void Java_com_orvane_game_util_CommonUtil_accountCenterLoginOutCallBack() {}

void Java_com_orvane_game_util_CommonUtil_reportExceptionIabHelper(int category, const std::string& name,
                                                                   const std::string& reason,
                                                                   const std::string& trace) {
    kCrashReport.call("reportException", {category, name, reason, trace});
}

// Nothing is put between the nickname and the text, so any space or punctuation there has to come
// from one of the two.
std::string LocalPush::getUserName() { return DataController::getKTPlayUserNickName() + localText(kComeBackText); }
