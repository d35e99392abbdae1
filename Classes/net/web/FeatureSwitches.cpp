/*
 * Asks the service which features are on and which game version is current, and writes the answers
 * into the flags of GameController. Two requests go out with the same channel body, and each
 * answer is applied on its own when it arrives. If the switches cannot be had, an older request is
 * tried, whose answer goes through the same applySwitches.
 */
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

using namespace engine;

namespace {

using Flag = bool GameController::*;

// Each member name of the answer is paired with the flag that it sets, so a further switch needs
// only a line here. A switch that the answer leaves out is turned off.
constexpr std::pair<const char*, Flag> kSwitches[] = {
    {"SHARE_INFO", &GameController::isShareOpen},
    {"MOREGAMES", &GameController::isMoreGameOpen},
    {"LEADERBOARD", &GameController::isLeaderboardOpen},
    {"GIFTCODE", &GameController::isGiftCodeOpen},
};

/// These only ever turn on.
constexpr std::pair<const char*, Flag> kVersionFlags[] = {
    {"isCellPhoneBinding", &GameController::isCellPhoneBinding},
    {"isCardBinding", &GameController::isCardBinding},
    {"isForceCardBinding", &GameController::isForceCardBinding},
    {"isTapTapDownload", &GameController::isTapTapDownload},
};

enum class StatusLine { Logged, Omitted };

/// The object of an answer with status 200; missing for any other.
Json acceptedObject(const web::Response& response, const char* lineWhenMissing, StatusLine statusLine) {
    if (web::isOk(response)) return web::objectIn(response);
    logInfo("{}", web::isMissing(response) ? lineWhenMissing : "response failed!");
    if (!web::isMissing(response) && statusLine == StatusLine::Logged) logInfo("{}", response.status);
    return {};
}

/// The answer's "RATE", "BOARD_STATE" and "VIDEO" decide nothing: rating stays off and videos are on.
void applySwitches(const Json& answer) {
    GameController& game = *GameController::getInstance();
    game.isProfileLoaded = true;
    const std::optional<std::string> reviewedVersion = answer["INREVIEW_IOS"].asString();
    // An answer without this member allows everything. When the check fails, all the switches of
    // the table and the videos go off, whatever the answer says of them.
    const bool allowed = !reviewedVersion || CommonUtils::checkInReviewVesion(*reviewedVersion);

    // Saving does not depend on `allowed`. Only 1 turns it on, another number turns it off, and a
    // missing member leaves it as it was.
    if (const auto saveEnable = answer["SAVE_ENABLE"].asInt()) game.isSaveEnable = *saveEnable == 1;
    for (const auto& [member, flag] : kSwitches) game.*flag = allowed && answer[member].asInt().value_or(0) != 0;
    game.isVideoOpen = allowed;
    game.isRateOpen = false;
    if (!allowed) game.isHaveNewVersion = false;
}

void applyVersions(const Json& answer) {
    GameController& game = *GameController::getInstance();
    // A new version once seen stays noted here, while the forced update follows the latest answer
    // that names one.
    if (const auto newest = answer["v"].asString()) game.isHaveNewVersion |= CommonUtils::checkNewVesion(*newest);
    if (const auto required = answer["fv"].asString()) game.isForcedUpdate = CommonUtils::checkNewVesion(*required);
    MANDATORY_RUL = answer["url"].asString().value_or(bridge::getSetting("storePageUrl"));
    if (game.isForcedUpdate || game.isHaveNewVersion) game.judgeUpdateVersion(false);

    // The flag and its stored copy are set from the same value in one statement; without the
    // member both keep what they had. The address below works alike.
    if (const auto open = answer["maze"].asBool()) DataController::setPromotedMaze(game.isMazeOpen = *open);
    if (const auto address = answer["mazeUrl"].asString()) DataController::setUrlMaze(game.mazeUrl = *address);
    for (const auto& [member, flag] : kVersionFlags) game.*flag |= answer[member].asBool().value_or(false);
}

}  // namespace

void WebClient::requestSwitchesAndVersion() {
    const std::string body = JsonObject().add("channel", std::to_string(GameController::getLocalChannelID())).dump();

    web::send({web::kManageService, "common-data/switches", body, {web::kJsonContentType}},
              [](const web::Response& response) {
                  const Json answer = acceptedObject(response, "no response!", StatusLine::Logged);
                  // An empty answer means a missing response, a status other than 200 or a body
                  // that is no object, and leads to the older request.
                  answer ? applySwitches(answer) : GameController::getInstance()->oldHttpRequestMainProfile();
              });
    logInfo("channelNo == \n{}", body);
    web::send({web::kManageService, "tolm/tolm-version/versions", body, {web::kJsonContentType}},
              [](const web::Response& response) {
                  if (const Json answer = acceptedObject(response, "  ", StatusLine::Logged)) applyVersions(answer);
              });
}

// There is no further fallback: if this fails too, the flags, `isProfileLoaded` among them, stay
// as they are.
void WebClient::requestOlderSwitches() {
    web::send({web::kSwitchService, "mainSwitch/?gamename=Tolm_android_global"}, [](const web::Response& response) {
        if (const Json answer = acceptedObject(response, "no response!", StatusLine::Omitted)) applySwitches(answer);
    });
}
