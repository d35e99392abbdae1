/*
 * Supplies three shared managers for tasks, notes and level rewards that keep no progress, and the
 * views that go with them. The task panel and the level reward node are real objects the caller
 * can hold, while the notes screen is answered by notAvailable(). Nothing passes between managers
 * and views here, so fights can start and end without a task being touched.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/tasks/LevelRewardNode.h"
#include "Layer/tasks/NotesRootLayer.h"
#include "Layer/tasks/NotesTaskTolm.h"
#include "managers/tasks/LevelRewardManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"

NewTaskManager* NewTaskManager::getInstance() {
    static NewTaskManager instance;
    return &instance;
}

void NewTaskManager::initTable() {}
void NewTaskManager::updateTable() {}
void NewTaskManager::dropTable() {}
void NewTaskManager::readSqlData(TOLM_MODE) {}
void NewTaskManager::commitDataToDB() {}
void NewTaskManager::revertData() {}
void NewTaskManager::updateNewTaskDatas() {}
// The monster and the item are not read, so either may be null whatever the completion type.
void NewTaskManager::updateTaskDegreeOfCompletion(NewTaskDegreeOfCompletionType, MonsterBase*, TreasureItem*) {}
bool NewTaskManager::displayableNewTaskMark() const { return false; }

NotesTaskManager* NotesTaskManager::getInstance() {
    static NotesTaskManager instance;
    return &instance;
}

void NotesTaskManager::initTable() {}
void NotesTaskManager::updataTable() {}
void NotesTaskManager::dropTable() {}
void NotesTaskManager::updateData(TOLM_MODE, bool) {}
void NotesTaskManager::switchToWriteToTemp(bool) {}
void NotesTaskManager::switchToWriteToDb(bool) {}
// Entering and saving have no effect, so saveTempToOfficial() does not rely on intoTolm() having
// run.
void NotesTaskManager::intoTolm() {}
void NotesTaskManager::saveTempToOfficial() {}

LevelRewardManager* LevelRewardManager::getInstance() {
    static LevelRewardManager instance;
    return &instance;
}

void LevelRewardManager::initTable() {}
void LevelRewardManager::updateTable() {}
void LevelRewardManager::dropTable() {}
void LevelRewardManager::setUpFromDB() {}

// Returns a real node, so callers can go on to call refreshNewTask(), startFight() and endFight()
// on it, in any order.
NotesTaskTolm* NotesTaskTolm::create() { return engine::make<NotesTaskTolm>(); }
void NotesTaskTolm::refreshNewTask() {}
void NotesTaskTolm::startFight() {}
void NotesTaskTolm::endFight() {}

// Unlike the two nodes around it, the whole screen goes through notAvailable(), with no close
// action.
NotesRootLayer* NotesRootLayer::create() { return notAvailable<NotesRootLayer>(); }

LevelRewardNode* LevelRewardNode::create() { return engine::make<LevelRewardNode>(); }
