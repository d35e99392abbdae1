/*
 * Keeps two lists of announcements and compares their ids with the stored list of seen ones. A
 * refill runs initAnnouncementData, then the additions, then sortAnnouncementData, since adding
 * only appends.
 */
#include "net/web/AnnouncementManager.h"

#include <algorithm>
#include <cstdio>

#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "state/GameController.h"

AnnouncementManager* AnnouncementManager::getInstance() {
    return soleInstance<AnnouncementManager>([](void* at) { new (at) AnnouncementManager; });
}

void AnnouncementManager::initAnnouncementData() {
    gameAnnouncements.clear();
    activityAnnouncements.clear();
}

void AnnouncementManager::addAnnouncementData(std::shared_ptr<AnnouncementCellData> announcement,
                                              AnnouncementType type) {
    if (type == ANNOUNCEMENT_GAME) gameAnnouncements.push_back(std::move(announcement));
    if (type == ANNOUNCEMENT_ACTIVITY) activityAnnouncements.push_back(std::move(announcement));
}

void AnnouncementManager::sortAnnouncementData() {
    // Compares as numbers, because as text "999" would rank above "1000". Equal times may come out
    // in either order.
    const auto newestFirst = [](const auto& a, const auto& b) { return toLong(a->startTime) > toLong(b->startTime); };
    std::ranges::sort(gameAnnouncements, newestFirst);
    std::ranges::sort(activityAnnouncements, newestFirst);
}

bool AnnouncementManager::noNewAnnouncements() const {
    const std::vector<std::string> seen = GameController::split(DataController::getSeenAnnouncementID(), ";");
    if (seen.empty()) return !hasAnnouncements();
    const auto isSeen = [&seen](const auto& announcement) {
        // Whole ids are compared, so a seen 123 does not cover 12.
        return std::ranges::find(seen, std::to_string(announcement->id)) != seen.end();
    };
    return std::ranges::all_of(gameAnnouncements, isSeen) && std::ranges::all_of(activityAnnouncements, isSeen);
}

engine::Color AnnouncementManager::transformation16ForColor3B(const std::string& text) {
    unsigned red = 0, green = 0, blue = 0;
    // The first character is skipped unseen and not counted, then each pair of hex digits gives a
    // channel: "#ff8000" is 255, 128, 0. "#fff" fills only two channels and gets the default
    // colour.
    if (std::sscanf(text.c_str(), "%*c%2x%2x%2x", &red, &green, &blue) != 3) return {};
    return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
}
