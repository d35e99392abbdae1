/*
 * Logs the player's role in with the manage service and keeps the user id from the answer, then
 * starts the requests for mails, the pub address and gift packages. A separate request fetches the
 * jump address and keeps it as pubUrl. Both answers pass through dataOfSuccess, so an unsuccessful
 * one changes nothing.
 */
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

namespace {

std::string playerNickName() {
    NetworkManager* profiles = NetworkManager::getInstance();
    GamePlayer* player = profiles->getCurrentPlayer(false);
    // An empty name makes the manager prepare the player's data first; the name is then read again
    // from the same player.
    if (player->getNickName().empty()) profiles->pareparePlayerData(player);
    return player->getNickName();
}

/// The data of a successful answer, which may itself be missing; nothing for any other answer.
std::optional<Json> dataOfSuccess(const web::Response& response) {
    // A missing answer only adds a log line here; the envelope decides the result.
    if (web::isMissing(response)) engine::logInfo("  ");
    const web::Envelope answer(response);
    return answer.succeeded() ? std::optional(answer.data) : std::nullopt;
}

void onLoginAnswer(const web::Response& response) {
    const std::optional<Json> data = dataOfSuccess(response);
    if (!data) return;
    // The id is stored before the requests below go out, since the mail query is built from the
    // stored id. An answer without a whole-number "pk" keeps the earlier id, and the requests
    // still follow.
    if (const auto userId = (*data)["pk"].asInt()) DataController::setWebUserID(std::to_string(*userId));

    GameController* game = GameController::getInstance();
    game->httpRequestMailData();
    game->httpRequestPubURL();
    game->httpRequestGiftPackageData();
}

void onJumpAnswer(const web::Response& response) {
    for (const Json& entry : dataOfSuccess(response).value_or(Json()).elements()) {
        // When several entries carry an address, the last one wins; with none, pubUrl keeps its
        // value.
        if (const auto address = entry["url"].asString()) GameController::getInstance()->pubUrl = *address;
    }
}

}  // namespace

void WebClient::requestRoleLogin() {
    const std::string markId = GameController::DB_getPlayerMarkID();
    const std::string nickName = playerNickName();
    // The token signs the mark id directly followed by the name, the same two values as in the
    // body: "a1" and "Bo" are signed as "a1Bo".
    web::send({.service = web::kManageService,
               .path = "tolm-server-service/v1/role-login",
               .body = JsonObject().add("account", markId).add("name", nickName).dump(),
               .headers = {web::kJsonContentType, "Authorization: Bearer " + web::sign(markId + nickName)}},
              onLoginAnswer);
}

void WebClient::requestJumpAddress() {
    web::send({.service = web::kFunctionService,
               .path = "tolm/v1/client/jump?channel=" + std::to_string(GameController::getLocalChannelID()),
               .headers = {web::kJsonContentType}},
              onJumpAnswer);
}
