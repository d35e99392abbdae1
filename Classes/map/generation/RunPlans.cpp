/*
 * Fills the run's plans the first time a floor needs them and keeps them for later floors. An
 * empty list counts as not yet planned, so a plan that came out empty is drawn again on the next
 * call.
 */
#include "map/generation/FloorPlans.h"
#include "map/model/FloorRun.h"
#include "map/model/MapManager.h"
#include "state/GameController.h"

void MapManager::makeMissingPlans() {
    if (isInTavern()) return;
    if (rareMonsterMakers.empty()) createRareMonsterMakers();
    if (getGameMode() == TOLM_MODE_ENDLESS) return;
    // Events come before elements, because planElements adds secret rooms for the floors whose
    // events want one.
    if (mapEventMakers.empty()) createMapEventMakers();
    if (mapElementMakers.empty()) createMapElementMakers();
}

void MapManager::createRareMonsterMakers() {
    rareMonsterMakers = planRareMonsters(tables_.rareMonsters, chosenDifficulty());
}

void MapManager::createMapEventMakers() {
    // The events are only written in English and Chinese.
    if (GameController::getCurrentLanguage() > LANGUAGE_CHINESE_TRADITIONAL) return;
    const FloorRun& run = floorRun();
    mapEventMakers = planEvents(tables_.eventCreation, chosenMode(), chosenDifficulty(), run.floorAfter(currentFloor()),
                                run, canRetryEventFloor);
}

void MapManager::createMapElementMakers() {
    const int difficulty = chosenDifficulty();
    mapElementMakers = planElements(tables_.elements[difficulty], difficulty, mapEventMakers);
}
