/*
 * Counts the player's actions towards the tasks of the main, branch, daily and weekly lists, and
 * draws tasks at random from a pool. An action goes through the public
 * updateTaskDegreeOfCompletion to each list and on to countOne, which changes the progress of the
 * tasks whose target kind fits. The list's text is then rebuilt, the lists are committed outside
 * the dungeon, and the views are told. refreshTaskCompletionProgress instead reads from the game's
 * state those kinds of progress that can be derived from it.
 */
#include "data/HeroData.h"
#include "engine/input/Events.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/FloorObjects.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/TaskRules.h"
#include "map/model/FloorCodes.h"
#include "roles/FloorView.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

// Target kinds
constexpr int kKillClass = 1, kKillMonster = 2, kGoldenTouch = 3, kFloorsEntered = 4, kDeepestFloor = 5,
              kStrengthens = 6, kStrengthenedPieces = 7, kEnchants = 8, kWheelRewards = 9, kUnreported = 10,
              kHeroLevel = 11, kChests = 12, kFish = 13;

// Pieces above the level count too: for level 5, pieces at 4, 5 and 7 give 2.
int piecesStrengthenedTo(int level) {
    int pieces = 0;
    for (const auto& piece : inventory().getGoodsVec(GOODS_TYPE::Equipment)) {
        if (piece->strengthen_level >= level) ++pieces;
    }
    return pieces;
}

int heroLevel() {
    const HeroData* hero = HeroManager::getInstance()->getBaseData();
    return hero ? hero->hero_level : 0;
}

}  // namespace

// Hero level and deepest floor are overwritten each time, since the game's state holds them. Kinds
// that count events, such as kills or chests, cannot be worked out again and are left as they are.
void NewTaskManager::refreshTaskCompletionProgress(NewTaskData::NewTaskType type, const NewTaskList& list) {
    for (const auto& task : list) {
        if (task->taskTarget == kHeroLevel) task->progress = heroLevel();
        // Only a progress of 0 is filled in from the inventory; a count already made stays until
        // the next strengthening.
        if (task->taskTarget == kStrengthenedPieces && task->progress == 0)
            task->progress = piecesStrengthenedTo(toInt(task->targetID));
        if (task->taskTarget == kDeepestFloor) task->progress = game().getMaxFloor(TOLM_MODE_NORMAL, task->taskMode);
    }
    // An empty text is stored here as well, unlike after an action, where the former text stays.
    textOf(type) = task_rules::listText(list);
}

// Draws without repeats from its own copy of the pool. The result is shorter than count when the
// pool runs out or a draw picks nothing, which still uses up its turn.
TaskDefinitions NewTaskManager::randomCycleTaskDatas(int count, TaskDefinitions pool, bool qualityThreeOnly) const {
    if (qualityThreeOnly)
        std::erase_if(pool, [](const TaskDefinition& task) { return task.keys["quality"].asInt() != 3; });
    TaskDefinitions drawn;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        // Built anew for each draw, because the pick is an index into the pool, which has lost the
        // task drawn before.
        std::vector<int> rates;
        for (const TaskDefinition& task : pool) rates.push_back(task.keys["rate"].asInt());
        const int pick = task_rules::pickByRate(rates, XqUtils::getRandomInt);
        if (pick < 0) continue;
        drawn.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
    return drawn;
}

// Relies on the caller for a monster with KillMonster and a chest with OpenChest; neither is
// tested here.
void NewTaskManager::countOne(NewTaskDegreeOfCompletionType action, NewTaskData& task, MonsterBase* monster,
                              TreasureItem* chest) const {
    using Action = NewTaskDegreeOfCompletionType;
    const TOLM_MODE mode = game().getChooseTolmMode();
    const int difficulty = game().getChooseDifficulty(mode);
    const int target = toInt(task.targetID);
    switch (action) {
        case Action::KillMonster:
            if (task.taskTarget != kKillClass && task.taskTarget != kKillMonster) return;
            if (!task_rules::killCounts(task.taskMode, mode, difficulty)) return;
            if (task.taskTarget == kKillClass &&
                task_rules::monsterClassMatches(target, monster->eliteLevel, monster->isBoss))
                ++task.progress;
            if (task.taskTarget == kKillMonster && monster->monsterId == target) ++task.progress;
            return;
        case Action::GoldenTouch:
            if (task.taskTarget == kGoldenTouch) ++task.progress;
            return;
        case Action::EnterFloor:
            // A taskMode of 0 accepts a floor of any difficulty.
            if (task.taskTarget == kFloorsEntered && (task.taskMode == 0 || task.taskMode == difficulty))
                ++task.progress;
            // Keeps the maximum, so going back up costs nothing: with a progress of 12, entering
            // floor 9 leaves 12.
            if (task.taskTarget == kDeepestFloor && mode == TOLM_MODE_NORMAL && task.taskMode == difficulty &&
                game().getCurrentFloor() <= kLastOrdinaryFloor)
                task.progress = std::max(task.progress, game().getCurrentFloor());
            return;
        case Action::Strengthen:
            if (task.taskTarget == kStrengthens) ++task.progress;
            // Recounted rather than increased, since not every strengthening adds a piece: for
            // target 5, going from 4 to 5 adds one, but going from 5 to 6 does not.
            if (task.taskTarget == kStrengthenedPieces) task.progress = piecesStrengthenedTo(target);
            return;
        case Action::Enchant:
            if (task.taskTarget == kEnchants) ++task.progress;
            return;
        case Action::SpinWheel:
            if (task.taskTarget == kWheelRewards) ++task.progress;
            return;
        case Action::Unreported:
            if (task.taskTarget == kUnreported) ++task.progress;
            return;
        case Action::LevelUp:
            if (task.taskTarget == kHeroLevel) task.progress = heroLevel();
            return;
        case Action::OpenChest:
            if (task.taskTarget == kChests && task_rules::chestMatches(target, floorObjects().chestObjectId(chest)))
                ++task.progress;
            return;
        case Action::CatchFish:
            if (task.taskTarget == kFish) ++task.progress;
            return;
    }
}

void NewTaskManager::updateTaskDegreeOfCompletion(NewTaskDegreeOfCompletionType action,
                                                  NewTaskData::NewTaskType listType, const NewTaskList& list,
                                                  MonsterBase* monster, TreasureItem* chest) {
    using Action = NewTaskDegreeOfCompletionType;
    if (game().getChooseTolmMode() == TOLM_MODE_DREAM) return;
    if ((action == Action::KillMonster && !monster) || (action == Action::OpenChest && !chest)) return;
    const int value = static_cast<int>(action);
    // CatchFish has to remain the last action: one added after it would be ignored until this
    // bound is moved.
    if (value < 0 || value > static_cast<int>(Action::CatchFish) || list.empty()) return;
    for (const auto& task : list) countOne(action, *task, monster, chest);
    const std::string text = task_rules::listText(list);
    if (!text.empty()) textOf(listType) = text;
}

bool NewTaskManager::updateTaskDegreeOfCompletion(NewTaskDegreeOfCompletionType action, MonsterBase* monster,
                                                  TreasureItem* chest) {
    for (const NewTaskData::NewTaskType type :
         {NewTaskData::Main, NewTaskData::Branch, NewTaskData::Daily, NewTaskData::Week})
        updateTaskDegreeOfCompletion(action, type, NewTaskList(recordsOf(type)), monster, chest);
    // In the dungeon nothing is written here and the answer is true; the counts are then only in
    // memory.
    const bool kept =
        game().currentScene == GameScene::Dungeon || saveCycle::keptOrTold([this] { return commitDataToDB(); });
    // Posted even when the commit failed, since the progress in memory has already changed.
    engine::events::post(kChangeTownsTaskEvent);
    floorView().refreshMissions();
    return kept;
}
