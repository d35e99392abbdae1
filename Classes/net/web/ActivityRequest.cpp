/*
 * Asks the management service for the activities and refills ActivityManager from the answer, an
 * object with the keys "0", "1" and so on. readActivity builds a record from each entry, then the
 * manager takes it over and decides whether it is running. A failed or unreadable answer leaves
 * the earlier activities in place.
 */
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "net/web/ActivityManager.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

namespace {

constexpr int kMostActivities = 20;
constexpr char kChannel[] = "1";

/// {"id": sign, "value": percent} pairs; the first pair of an id counts.
std::map<int, int> signTable(const Json& pairs) {
    std::map<int, int> table;
    for (const Json& pair : pairs.elements()) {
        const auto id = pair["id"].asInt();
        const auto value = pair["value"].asInt();
        // Tests that both are present, not that they differ from 0: a percent of 0 is kept.
        if (id && value) table.emplace(*id, *value);
    }
    return table;
}

void readConfig(const Json& config, ActivityData& activity) {
    if (!config.isObject()) return;
    if (const auto num = config["num"].asInt()) activity.num = *num;
    activity.weightSign = signTable(config["weightSign"]);
    activity.duplicateSign = signTable(config["duplicateSign"]);
    for (const Json& sign : config["festivalSign"].elements()) {
        if (const auto id = sign["id"].asInt()) activity.festivalSign.push_back(*id);
    }
}

std::unique_ptr<ActivityData> readActivity(const Json& entry, ActivityManager& manager) {
    auto activity = std::make_unique<ActivityData>();
    if (const auto type = entry["type"].asInt()) activity->type = *type;
    // Has to reach the manager before addActivityData judges the record. An entry without a time
    // is judged by the last one received.
    if (const auto time = entry["time"].asLong()) manager.serverTime = *time;
    // A missing bound stays 0, which inTimeRange rejects.
    if (const auto start = entry["stime"].asInt()) activity->stime = *start;
    if (const auto end = entry["etime"].asInt()) activity->etime = *end;
    if (const auto text = entry["language"]["text"].asString()) activity->text = *text;
    if (activity->type != ACTIVITY_TOWN_BUFF) readConfig(entry["config"], *activity);
    return activity;
}

void onActivityAnswer(const web::Response& response) {
    if (web::isMissing(response)) return engine::logInfo("  ");
    if (!web::isOk(response)) return engine::logInfo(" httpRequestActivityresponse failed!\n{}", response.status);
    const Json root = web::objectIn(response);
    if (!root) return;

    ActivityManager& manager = *ActivityManager::getInstance();
    // Done only once the answer has parsed. Pointers from getActivityByType are invalid from here
    // on.
    manager.clearActivities();
    for (int key = 0; key < kMostActivities; ++key) {
        const Json entry = root[std::to_string(key)];
        // Gaps are skipped, so "2" is read even without "1"; keys from "20" on are not looked at.
        if (!entry.isObject()) continue;
        manager.addActivityData(readActivity(entry, manager).release());
    }
}

}  // namespace

void WebClient::requestActivities() {
    const int language = GameController::getCurrentLanguage();
    const std::string channel = fmt::format("channel={}", kChannel);
    // Signs the channel directly followed by the language, so language 3 signs "13". Both must
    // equal the values in the body.
    const std::string token = web::sign(kChannel + std::to_string(language));
    web::send({.service = web::kManageService,
               .path = "tolm-client/api/treasures",
               .body = fmt::format("{}&lang={}&token={}", channel, language, token)},
              onActivityAnswer);
}
