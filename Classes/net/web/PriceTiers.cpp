/*
 * Asks the switch service for the extra amounts of six purchase tiers and hands them to the
 * registered listener as texts in tier order. extraAmounts turns an answer into that list or into
 * nothing; requestPriceTiers passes the outcome on as a flag with the list, so the listener hears
 * of a failed request too, with false and an empty list.
 */
#include <fmt/core.h>

#include <array>

#include "engine/core/Log.h"
#include "net/web/HttpRequestIAPServerListener.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

namespace {

constexpr std::array<const char*, 6> kTiers{"IAP_1", "IAP_2", "IAP_3", "IAP_4", "IAP_5", "IAP_6"};

/// The extra amounts in tier order, or nothing for an answer that is none.
std::optional<std::vector<std::string>> extraAmounts(const web::Response& response) {
    if (web::isMissing(response)) {
        engine::logInfo("no response!");
        return std::nullopt;
    }
    if (!web::isOk(response)) {
        engine::logInfo("response failed!");
        return std::nullopt;
    }
    const Json root = web::objectIn(response);
    if (!root) return std::nullopt;

    // Each slot starts as an empty text, so the list has six entries whatever the answer names: if
    // only "IAP_3" is given, slot 2 is filled and the other five stay empty. Unknown names are
    // skipped.
    std::vector<std::string> amounts(kTiers.size());
    for (const auto& [name, tier] : root.members()) {
        const auto at = std::ranges::find(kTiers, name);
        if (at == kTiers.end()) continue;
        const std::string extra = tier["EXTRA_DIAMOND"].asString().value_or("");
        amounts[at - kTiers.begin()] = extra;
        engine::logInfo("-----------http=--------{}  {}", name, extra);
    }
    return amounts;
}

}  // namespace

void WebClient::requestPriceTiers() {
    web::send({.service = web::kSwitchService, .path = "iapSwitch/?gamename=Tolm_global"},
              [](const web::Response& response) {
                  const auto amounts = extraAmounts(response);
                  // The listener is looked up as the answer comes, not as the request goes out, so
                  // one cleared in between is not called.
                  if (HttpRequestIAPServerListener* listener = GameController::getInstance()->iapServerListener)
                      listener->httpRequestIAPServerCallback(amounts.has_value(),
                                                             amounts.value_or(std::vector<std::string>()));
              });
}
