#pragma once

#include <string>

// What the platform part calls on its own initiative, always on the engine thread (NativeEntryPoints.cpp, but for
// the account id, read beside the account in state/GameControllerAccount.cpp, and the end of a video, beside the
// videos in platform/UPManager.cpp).

void Java_com_orvane_game_util_CommonUtil_exitGame();
void Java_com_orvane_game_util_CommonUtil_clickBack();  ///< The game never calls it.
void Java_com_orvane_game_util_CommonUtil_showExitGameView();
std::string Java_com_orvane_game_util_CommonUtil_getAccountId();     ///< The game never calls it.
std::string Java_com_orvane_game_util_CommonUtil_getLocationDate();  ///< The game never calls it.
/// The game never calls it.
void Java_com_orvane_game_util_CommonUtil_reportExceptionIabHelper(int category, const std::string& name,
                                                                   const std::string& reason, const std::string& trace);
/// A rewarded video was watched to its end.
void Java_com_orvane_game_util_CommonUtil_DidGive();
void Java_com_orvane_game_util_CommonUtil_accountCenterLoginOutCallBack();  ///< The game never calls it.

namespace LocalPush {
/// The text of the notification that calls the player back. The game never calls it.
std::string getUserName();
}  // namespace LocalPush
