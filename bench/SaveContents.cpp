/*
 * Tallies seven features of the loaded save from the game's manager singletons and fails a
 * benchmark whose save leaves one of them at zero. contentsOfSave only gathers the counts, so the
 * managers must hold the save's data before it runs; reportSaveUsesEveryFeature prints them and
 * judges them.
 */
#include "bench/SaveContents.h"

#include <fmt/core.h>

#include <algorithm>

#include "managers/achievements/AchievementManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/home/HomeManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/tasks/NewTaskManager.h"

SaveContents contentsOfSave() {
    SaveContents contents;
    contents.pets = static_cast<int>(PetManager::getInstance()->getPetList().size());
    for (const auto& expedition : PetExploreManager::getInstance()->records()) {
        // The ids are joined by underscores, so the pets number one more than the separators:
        // "3_7_12" has two and counts three. An empty string would wrongly count as one pet, hence
        // the check.
        if (!expedition->team_ids.empty())
            contents.exploring += static_cast<int>(std::ranges::count(expedition->team_ids, '_')) + 1;
    }
    contents.cards = static_cast<int>(MonsterCardManager::getInstance()->getHaveCardDatas().size());
    const HomeManager& home = *HomeManager::getInstance();
    // A locked house counts as level 0, whatever level it holds, and so as a missing feature.
    contents.houseLevel = home.isUnlock ? home.level : 0;
    // Each piece adds 0 or 1, however high its level.
    for (const ROMM_FURNITURE_TYPE piece : {FURNITURE_HOUSE_NUMBER, FURNITURE_STREET_LAMP, FURNITURE_FENCE,
                                            FURNITURE_SOFA, FURNITURE_TABLE, FURNITURE_BED})
        contents.furniture += home.getFurnitureLevel(piece) > 1;
    const NewTaskManager& tasks = *NewTaskManager::getInstance();
    // Pointers spare copying the lists.
    for (const auto* list : {&tasks.mainTaskDatas, &tasks.branchTaskDatas, &tasks.dailyTaskDatas, &tasks.weekTaskDatas})
        contents.tasksUnderWay +=
            static_cast<int>(std::ranges::count_if(*list, [](const auto& task) { return task->progress > 0; }));
    for (const auto& [id, achievement] : AchievementManager::getInstance()->getAllAchieveEntity(false))
        contents.achievementsReached += achievement->isFinished();
    return contents;
}

bool reportSaveUsesEveryFeature(benchmark::State& state) {
    const SaveContents save = contentsOfSave();
    fmt::print(
        "  the save holds {} pets, {} of them on an expedition, {} monster cards, a house of level {} with {} pieces "
        "of "
        "furniture raised, {} tasks under way and {} achievements reached\n",
        save.pets, save.exploring, save.cards, save.houseLevel, save.furniture, save.tasksUnderWay,
        save.achievementsReached);
    // Judged after the printing, so a failed run still shows which count was zero.
    const bool everyFeature = save.pets > 0 && save.exploring > 0 && save.cards > 0 && save.houseLevel > 0 &&
                              save.furniture > 0 && save.tasksUnderWay > 0 && save.achievementsReached > 0;
    // SkipWithError does not leave the function; the caller must stop on false.
    if (!everyFeature) state.SkipWithError("the save lacks a feature");
    return everyFeature;
}
