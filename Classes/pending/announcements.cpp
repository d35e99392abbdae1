#include "net/web/ActivityManager.h"
#include "net/web/AnnouncementManager.h"
#include "state/GameController.h"

AnnouncementManager* AnnouncementManager::getInstance() {
    static AnnouncementManager instance;
    return &instance;
}

bool AnnouncementManager::hasAnnouncements() const { return false; }
bool AnnouncementManager::noNewAnnouncements() const { return true; }
engine::Color AnnouncementManager::transformation16ForColor3B(const std::string&) { return {}; }

ActivityManager* ActivityManager::getInstance() {
    static ActivityManager instance;
    return &instance;
}

ActivityData* ActivityManager::getActivityByType(ActivityType) { return nullptr; }

void GameController::httpRequestActivity() {}
void GameController::httpRequestAnnouncement() {}
