/*
 * Loads the story pages, groups them into chapters and asks for a chapter's achievement once its
 * last page is found. The request is made in two places: as a page is collected, and after the
 * chapters are built, for those complete but not yet finished as achievements. The awarded flag
 * keeps the first from asking twice.
 */
#include "managers/story/DramaManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/SoleInstance.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/run/FloorObjects.h"

using namespace engine;

DramaManager* DramaManager::getInstance() {
    return soleInstance<DramaManager>([](void* at) { new (at) DramaManager; });
}

DramaObject* DramaManager::getDramaObjectWithID(int id) const {
    return floorObjects().makeStoryPage(getDramaDataWithID(id));
}

void DramaManager::setUpDramaMap() {
    if (!loadPages(Table::load("drama.plist"))) logInfo("drama plist missing!");
}

void DramaManager::setUpDramaCatalugue() {
    const Table catalogue = Table::load("dramaCatalogue.plist");
    if (catalogue.empty()) return logInfo("dramaCatalogue plist missing!");

    chapters_.clear();
    for (int index = 0; index < catalogue.size(); ++index) {
        const Table entry = catalogue.entryAt(index);
        std::vector<SubDramaData*> pages;
        for (const int id : entry["dramas"].asInts()) {
            if (SubDramaData* page = getDramaDataWithID(id)) pages.push_back(page);
        }
        // The index is the place in the catalogue, and a rejected entry still uses up its number,
        // so the achievements of later chapters do not shift.
        MainDramaData* chapter = MainDramaData::create(entry, index, pages);
        if (!chapter) continue;
        // A chapter complete at load is left to the loop below, not to collectDramaWithID.
        chapter->awarded = chapter->isCollectedAllSubs();
        chapters_.emplace_back(chapter);
    }

    // The pages of a run that was given up are kept, but the achievement that they earned was dropped with it.
    AchievementManager* achievements = AchievementManager::getInstance();
    for (const int id : getEarnedAchievements()) {
        if (!achievements->isAchieveFinished(id)) achievements->doAchieveCollectDrama(id);
    }
}

std::vector<int> DramaManager::getEarnedAchievements() const {
    std::vector<int> ids;
    for (const MainDramaData* chapter : chapters_) {
        const auto id = chapter->achievementId();
        // A chapter without pages earns nothing, whatever isCollectedAllSubs() says of it.
        if (id && !chapter->pages.empty() && chapter->isCollectedAllSubs()) ids.push_back(*id);
    }
    return ids;
}

void DramaManager::collectDramaWithID(int id) {
    if (!collect(id)) return;
    const std::optional<int> index = getDramaDataWithID(id)->chapterIndex;
    // Searched by index and not by position, since rejected entries make the two differ. A page
    // that belongs to no chapter has no index, matches nothing and ends here.
    const auto found =
        std::ranges::find_if(chapters_, [index](const MainDramaData* each) { return each->index == index; });
    if (found == chapters_.end()) return;

    MainDramaData& chapter = **found;
    const auto achievement = chapter.achievementId();
    if (!achievement || chapter.awarded || !chapter.isCollectedAllSubs()) return;
    AchievementManager::getInstance()->doAchieveCollectDrama(*achievement);
    chapter.awarded = true;
}
