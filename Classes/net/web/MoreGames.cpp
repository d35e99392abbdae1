#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

void WebClient::requestMoreGames() {
    // Only the address of the switch is made: the list of other games is never fetched, so nothing is sent.
    const std::string address =
        engine::bridge::getSetting(web::kSwitchService.setting) + "moregamesSwitch/?gamename=Tolm_global";
    engine::logInfo("more games: {}", address);
}
