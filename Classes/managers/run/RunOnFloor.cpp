/*
 * Passes the floor's questions and requests on to the managers that hold the run's state, looked
 * up at each call, so an answer is as current as the manager's own. The class adds no fields,
 * which leaves nothing here to reset between floors or runs. The two take methods differ from the
 * plain questions: they clear what they read, so the floor must use the answer or lose it.
 */
#include "managers/run/RunOnFloor.h"

#include <utility>

#include "foundation/DataController.h"
#include "managers/events/TolmEventManager.h"
#include "managers/run/GameLogic.h"
#include "managers/story/DramaManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"

using namespace engine;

std::optional<Vec2> RunOnFloor::heroCell() const {
    // Without a hero the answer is empty, so a caller must check it before using the cell.
    const Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero) return std::nullopt;
    return hero->getVec();
}

int RunOnFloor::heroLevel() const { return HeroManager::getInstance()->nowLevel; }

// Asks for the level by the name of a database, where `heroLevel` reads the one held in memory;
// the two can differ.
int RunOnFloor::savedHeroLevel() const { return HeroManager::getInstance()->getHeroLevel(DataController::DB_NAME); }

bool RunOnFloor::inTavern() const { return MammoxBarManager::getInstance()->isInBar; }

bool RunOnFloor::smellsHiddenPlaces() const { return TolmBuffManager::getInstance()->smellFlag; }

bool RunOnFloor::showsMonsterAt(Vec2 cell) const {
    // An empty cell and a hidden monster give the same answer, false.
    const MonsterBase* monster = GameLogic::getInstance()->getMonsterForVec(cell);
    return monster && monster->state != MonsterState::Hidden;
}

void RunOnFloor::showOccupants(const TileDatas& tiles, bool fade, float duration) {
    GameLogic::getInstance()->updateMonsterItem(tiles, fade, duration);
}

void RunOnFloor::removeMonsterAt(Vec2 cell) {
    GameLogic* run = GameLogic::getInstance();
    // The RefPtr keeps the monster alive after the run lets go of it, since `removeItSelf` is
    // still called on it.
    if (const RefPtr<MonsterBase> monster = run->getMonsterForVec(cell)) {
        run->removeMonster(monster);
        monster->removeItSelf(0);
    }
}

int RunOnFloor::floorAfter(int floor) const { return GameLogic::getInstance()->getNextLevel(floor); }

bool RunOnFloor::admitsEvent(const Table& row, int difficulty, int heroLevel) const {
    return TolmEventManager::getInstance()->admits(row, difficulty, heroLevel);
}

Table RunOnFloor::currentEventLink(const Table& table, const Table& first) const {
    return TolmEventManager::getInstance()->currentLink(table, first);
}

bool RunOnFloor::takeTransmitPending() {
    // Reading clears the flag: a second call answers false until the manager sets it again.
    return std::exchange(TolmEventManager::getInstance()->pendingTransmit, false);
}

float RunOnFloor::takeTransmitDelay() { return std::exchange(TolmEventManager::getInstance()->transmitDelay, 0.0f); }

void RunOnFloor::coverCell(Vec2 cell) { TolmEventManager::getInstance()->showCommonCoverLoopOne(cell); }

bool RunOnFloor::pageToFind(int pageID) const {
    // A page ID that the story does not know counts as nothing to find, like a collected page.
    const SubDramaData* page = DramaManager::getInstance()->getDramaDataWithID(pageID);
    return page && !page->collected;
}

std::vector<std::vector<int>> RunOnFloor::storyChapters() const {
    std::vector<std::vector<int>> chapters;
    for (const MainDramaData* chapter : DramaManager::getInstance()->getChapters()) {
        // Added before its pages are read, so a chapter without pages still holds its place in the
        // list.
        std::vector<int>& pages = chapters.emplace_back();
        for (const StoryPage* page : chapter->pages) pages.push_back(page->id);
    }
    return chapters;
}
