/*
 * Fetches the gift packs in the player's language and for the running game version, turns each
 * entry into a GiftPackageData and hands the whole list to NetServices. A failed request or a
 * refused answer hands over nothing, while a successful answer without entries hands over an empty
 * list.
 */
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "foundation/CommonUtils.h"
#include "foundation/Text.h"
#include "net/NetServices.h"
#include "net/web/GiftPackageData.h"
#include "net/web/StyledLine.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

namespace {

/// A price level written as text: its leading number, 0 when empty.
int levelOf(const Json& member) { return toInt(member.asString().value_or("")); }

// A member that is missing or of another kind mostly leaves the default of GiftPackageData. So a
// pack without "limitnum" may be bought once, and only an explicit 0 lifts the limit.
void readPackage(const Json& entry, GiftPackageData& pack) {
    if (const auto icon = entry["icon"].asString()) pack.icon = *icon;
    if (const auto type = entry["type"].asString()) pack.type = *type;
    if (const auto limit = entry["limitnum"].asInt()) pack.limitnum = *limit;
    if (const auto sold = entry["soldtype"].asString()) pack.soldtype = *sold;
    if (const auto sort = entry["sort"].asInt()) pack.sort = *sort;
    if (const auto progress = entry["limittolm"].asInt()) pack.limittolm = *progress;
    // Presence is tested first because levelOf turns a missing text into 0, which could not be
    // told from a level of 0 that was sent.
    if (entry["grade"]) pack.grade = levelOf(entry["grade"]);
    if (const auto end = entry["endTime"].asString()) {
        // An empty end time must stay empty, as that is what marks a sale without an end; other
        // texts become decimal seconds.
        pack.endTime = end->empty() ? "" : std::to_string(GameController::standardToStamp(*end));
    }
    if (const auto price = entry["price"].asInt()) pack.price = *price;
    if (entry["originalgrade"]) pack.originalgrade = levelOf(entry["originalgrade"]);
    if (const auto price = entry["originalprice"].asInt()) pack.originalprice = *price;
    if (const auto name = entry["name"].asString()) pack.name = readStyledLines<GiftPackageFontData>(*name);
    if (const auto desc = entry["desc"].asString()) pack.desc = readStyledLines<GiftPackageFontData>(*desc);
    for (const Json& goods : entry["content"].elements()) {
        if (goods.isObject())
            pack.content.push_back({goods["id"].asInt().value_or(0), goods["num"].asInt().value_or(0)});
    }
}

void onPackages(const web::Response& response) {
    if (web::isMissing(response)) return engine::logInfo("  ");
    const web::Envelope answer(response);
    if (!answer.succeeded()) return;

    std::vector<std::shared_ptr<GiftPackageData>> packages;
    for (const Json& entry : answer.data.elements()) {
        if (!entry.isObject()) continue;
        auto pack = std::make_shared<GiftPackageData>();
        // A pack without an id is kept with id 0, but one whose id is no integer is dropped, since
        // its purchases could not be counted under the right key.
        if (const Json id = entry["id"]) {
            if (!id.asInt()) continue;
            pack->id = *id.asInt();
        }
        readPackage(entry, *pack);
        packages.push_back(std::move(pack));
    }
    netServices().takeGiftPackages(std::move(packages));
}

}  // namespace

void WebClient::requestGiftPackages() {
    web::send({.service = web::kFunctionService,
               .path = fmt::format("tolm/v1/client/product?lang={}&version={}",
                                   GameController::transLanguageForStr(GameController::getCurrentLanguage()),
                                   CommonUtils::getMyVersion()),
               .headers = {web::kJsonContentType}},
              onPackages);
}
