/*
 * Presents an empty announcement list, and the request that could fill it returns without sending
 * anything.
 */
#include "net/web/AnnouncementManager.h"
#include "state/GameController.h"

AnnouncementManager* AnnouncementManager::getInstance() {
    static AnnouncementManager instance;
    return &instance;
}

// The two queries have opposite senses: false here and true below both mean there is nothing to
// show.
bool AnnouncementManager::hasAnnouncements() const { return false; }
bool AnnouncementManager::noNewAnnouncements() const { return true; }
// The text is not parsed, so empty or malformed input gives the same default Color as a valid one.
engine::Color AnnouncementManager::transformation16ForColor3B(const std::string&) { return {}; }

void GameController::httpRequestAnnouncement() {}
