/*
 * Applies one result of the event dialogue to the game and the save in a single commit.
 * analysisPlotResult takes the town's mark and opens the commit; within it, apply walks the
 * result's pairs of kind and value and offers each to the steps for events, tasks, rewards, map
 * and hero. The steps report their writes through wrote, and the notices to the screens wait in
 * whenKept until the commit has held, while unlessKept restores the marked step when it has not.
 */
#include "managers/events/PlotResult.h"
#include "roles/TownView.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/events/EventRules.h"
#include "managers/events/TolmEventManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/MapManager.h"
#include "state/CurrentGame.h"

using namespace engine;

namespace {

using enum TOWNS_NPC_TYPE;
using Feature = UNLOCK_FEATURES;

/// A kind that accepts or completes the town task named by its value.
struct TaskKind {
    int kind;
    bool accepts;
    Feature unlocks;
    std::optional<TOWNS_NPC_TYPE> takenFrom;  ///< whose list loses an id
    int takenId = 0;                          ///< 0 for the task's own
};

// Kind 132 takes id 2800102 from Amanda's list whatever task its value names; kind 131 takes the
// value itself, and kind 134 touches no list.
constexpr TaskKind kTaskKinds[] = {
    {101, true, Feature::None, Sartos},   {102, false, Feature::DailyDungeon, Sartos},
    {103, true, Feature::None, Sartos},   {104, false, Feature::Runes, Sartos},
    {131, true, Feature::None, Amanda},   {132, false, Feature::None, Amanda, 2800102},
    {133, true, Feature::None, Amanda},   {134, false, Feature::None, std::nullopt},
    {135, true, Feature::None, Amanda},   {136, false, Feature::PetExpedition, std::nullopt},
    {137, true, Feature::None, Laotaipo}, {138, false, Feature::Home, Amanda},
    {139, true, Feature::None, Merlin},   {140, false, Feature::MonsterCards, Merlin},
};

// Keeps a value in the list at most once, which is why removeFirst can stop at the first match.
void addOnce(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

void removeFirst(std::vector<int>& list, int value) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

}  // namespace

TolmEventManager::Outcome TolmEventManager::analysisPlotResult(Vec2 cell, int resultId) {
    std::optional<MarkedTownResult> marked;
    // Taken out as it is read, so a mark serves one attempt; a mark for another result, or one met
    // in the dungeon, stays.
    if (markedTownResult_ && markedTownResult_->resultId == resultId && !inDungeon())
        marked = std::exchange(markedTownResult_, std::nullopt);
    // Told that nothing has changed, the player finds the crack as it stood before he chose the option.
    const auto putBack = [this, marked] {
        if (!marked) return;
        // Restores the id only while it is still the marked result, so that an event set since
        // then is not overwritten.
        if (DataController::getTownsEventObjectID() == marked->resultId)
            DataController::setTownsEventObjectID(marked->stepBefore);
        lastButtonType = marked->buttonTypeBefore;
    };
    // A result that the save could not take as it opened is refused whole (`ResultCommit`).
    const Outcome settled = inOneCommit([this, cell, resultId, putBack] {
        // Registered before apply changes anything, so that a refusal after any of its steps is
        // covered.
        unlessKept(putBack);
        PlotResult(cell, resultId).apply();
    });
    if (settled == Outcome::Unreadable) putBack();
    return settled;
}

PlotResult::PlotResult(Vec2 cell, int resultId)
    : events_(*TolmEventManager::getInstance()), cell_(cell), id_(resultId), inDungeon_(inDungeon()) {}

TileData* PlotResult::tile() const {
    return inDungeon_ ? MapManager::getInstance()->getTileDataAtCoord(cell_) : nullptr;
}

void PlotResult::apply() {
    events_.lastButtonType = TolmEventManager::kNoButtonType;
    if (TileData* record = tile()) {
        // Remembered before switchEvent overwrites objectID, because updateEventDialogueIDs takes
        // the old id beside the new one.
        oldEventId_ = record->objectID;
        record->currentResult = 0;
    }
    // An event's id can stand as a result: the dialogue moves on to that event, with no row read
    // and no pairs applied.
    if (isEventId(id_)) {
        switchEvent(id_);
        return events_.whenKept([] { events::post(kRefreshDialogueEvent); });
    }

    const Table row = events_.plotResultTable[id_];
    if (!row) return;
    events_.lastButtonType = row["button_type"].asInt();
    const std::vector<int> kinds = row["result_type_list"].asInts();
    const std::vector<int> values = row["result_value_list"].asInts();
    // Kinds and values pair up by index; with three kinds and two values, the third kind is passed
    // over.
    for (std::size_t i = 0; i < std::min(kinds.size(), values.size()); ++i) {
        const ResultKind kind{kinds[i]};
        changeEventState(kind, values[i]);
        settleTask(kind, values[i]);
        reward(kind, values[i]);
        if (tile()) {
            changeCell(kind, values[i]);
            changeFloor(kind, values[i]);
        }
        if (Hero* hero = currentHero(); hero && inDungeon_) affectHero(*hero, kind, values[i]);
    }
}

void PlotResult::switchEvent(int eventId) {
    events_.lastButtonType = TolmEventManager::kNoButtonType;
    if (TileData* record = tile()) {
        record->objectID = eventId;
        MapManager::getInstance()->updateEventDialogueIDs(oldEventId_, eventId);
    } else if (!inDungeon_ && !isTaskId(id_)) {
        events_.setTownEvent(eventId);
    }
}

void PlotResult::changeEventState(ResultKind kind, int value) {
    const auto commit = [this] { events_.wrote(events_.commitDataToDB(chosenMode())); };
    switch (kind) {
        case ResultKind::SwitchEvent: return switchEvent(value);
        case ResultKind::EndTownEvent:
            if (!inDungeon_ && !isTaskId(id_)) events_.setTownEvent(0);
            return;
        case ResultKind::CrackEvent:
            events_.setTownEvent(value);
            events_.wrote(DataController::setCrackEventID(std::to_string(value)));
            return events_.whenKept([] { events::post(kNpcTaskUpdateEvent); });
        case ResultKind::AdvanceChain:
            // The chain is stored under its tag, and currentLink later offers this value in place
            // of the chain's first row. A row without a tag changes nothing.
            if (const Table tag = events_.eventCreateTable[value]["chain_tag"]) {
                events_.setChain(tag.asInt(), value);
                commit();
            }
            return;
        // A link of 0 makes currentLink give an empty row, so the chain's first row no longer
        // enters the draw.
        case ResultKind::EndChain: events_.setChain(value, 0); return commit();
        // This case and the next two break to reach the shared commit below; the others return
        // before it.
        case ResultKind::ReachCondition: addOnce(events_.eventConditions, value); break;
        case ResultKind::SetTrigger: addOnce(events_.eventOptionTriggers, value); break;
        case ResultKind::ClearTrigger: removeFirst(events_.eventOptionTriggers, value); break;
        default: return;
    }
    // A run saves conditions and triggers with everything else; in the town nothing would.
    if (!inDungeon_) commit();
}

void PlotResult::settleTask(ResultKind kind, int task) {
    const TaskKind* step = std::ranges::find(kTaskKinds, static_cast<int>(kind), &TaskKind::kind);
    if (step == std::end(kTaskKinds)) return;

    TownsNPCManager& npcs = *TownsNPCManager::getInstance();
    events_.wrote(npcs.npcCompleteSettlement(std::to_string(task), step->accepts, step->unlocks));
    if (step->unlocks == Feature::Runes) events_.whenKept([] { events::post(kRefreshGuideEvent); });
    if (step->takenFrom)
        events_.wrote(npcs.removeNPCTaskId(*step->takenFrom, step->takenId != 0 ? step->takenId : task));
    events_.wrote(npcs.settlementNPCTaskData(LOADING_TYPE::KeepRun));
    // Posted once the commit has held, so that the panel is not redrawn for a task that the save
    // refused.
    events_.whenKept([] { events::post("REFRESH_NEW_TASK_PANEL"); });
}
