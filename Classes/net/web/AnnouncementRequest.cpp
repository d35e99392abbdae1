/*
 * Fetches the announcements for the player's language and channel and replaces the lists in
 * AnnouncementManager with them. The old lists are dropped only when the answer holds a "data"
 * array; an empty array therefore clears them, while a failed request changes nothing.
 */
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "net/web/AnnouncementManager.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

namespace {

// The names must match exactly, "activite" included; an entry with another name is left out of
// both lists.
std::optional<AnnouncementType> typeNamed(const std::string& name) {
    if (name == "game") return ANNOUNCEMENT_GAME;
    if (name == "activite") return ANNOUNCEMENT_ACTIVITY;
    return std::nullopt;
}

std::shared_ptr<AnnouncementCellData> readAnnouncement(const Json& entry) {
    auto announcement = std::make_shared<AnnouncementCellData>();
    announcement->isHot = entry["isHot"].asBool().value_or(false);
    // Without an id the record keeps 0 and is looked up as "0" among the seen ones.
    if (const auto id = entry["id"].asInt()) announcement->id = *id;
    if (const auto start = entry["startTime"].asString())
        announcement->startTime = std::to_string(static_cast<std::int32_t>(GameController::standardToStamp(*start)));
    if (const auto title = entry["title"].asString()) {
        // The title is a string that itself holds JSON, so it is parsed a second time. The first
        // object in it becomes the title and the rest is ignored; with none, `title` stays null.
        for (const Json& line : Json::parse(*title).elements()) {
            if (!line.isObject()) continue;
            announcement->title = std::make_unique<AnnouncementData>(readStyledLine<AnnouncementData>(line));
            break;
        }
    }
    if (const auto content = entry["content"].asString())
        announcement->content = readStyledLines<AnnouncementData>(*content);
    return announcement;
}

void onAnnouncements(const web::Response& response) {
    if (web::isMissing(response)) return engine::logInfo("  ");
    if (!web::isOk(response)) return engine::logInfo(" httpRequestAnnouncement failed!\n{}", response.status);
    const Json data = web::objectIn(response)["data"];
    if (!data.isArray()) return;

    AnnouncementManager& manager = *AnnouncementManager::getInstance();
    // Records that others still share live on, because the lists hold shared pointers.
    manager.initAnnouncementData();
    for (const Json& entry : data.elements()) {
        if (!entry.isObject()) continue;
        const auto type = typeNamed(entry["noticeType"].asString().value_or(""));
        const std::shared_ptr<AnnouncementCellData> announcement = readAnnouncement(entry);
        if (type) manager.addAnnouncementData(announcement, *type);
    }
    // Sorting waits until all entries are in, since each was appended in the order of the answer.
    manager.sortAnnouncementData();
}

}  // namespace

void WebClient::requestAnnouncements() {
    web::send({.service = web::kFunctionService,
               .path = fmt::format("tolm/v1/client/notice?lang={}&channel={}",
                                   GameController::transLanguageForStr(GameController::getCurrentLanguage()),
                                   GameController::getLocalChannelID())},
              onAnnouncements);
}
