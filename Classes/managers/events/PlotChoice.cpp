/*
 * Turns an option chosen in the event dialogue into a result. choosePlotTrend first asks whether
 * the save can be opened, then draws a result by weight and, by its "refresh_type", applies it at
 * once through analysisPlotResult, shows it and leaves it held until the player leaves, or starts
 * a game. The code here reaches the dialogue through posted events, and lastButtonType changes
 * along the way, its old value being passed on with the mark.
 */
#include <utility>

#include "foundation/Answers.h"
#include "foundation/Screens.h"
#include "foundation/Sql.h"
#include "foundation/Weights.h"
#include "managers/events/EventRules.h"
#include "managers/events/TolmEventManager.h"
#include "managers/run/FloorObjects.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/TownView.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// How the dialogue takes a result.
enum class RefreshType {
    // These numbers are read from the results table and cast unchecked, so they must stay as the
    // table has them; one outside the list falls to the default case of the switch.
    Close = 0,
    Tell = 1,
    TellAndGoOn = 2,
    TellAndShake = 3,
    CloseAndReact = 4,
    TellAndReact = 5,
    CardPairs = 6,
    PrizeWheel = 7,
    PicturePuzzle = 8,
};

constexpr int kCoverZ = 100000;
constexpr int kShakes = 5;
constexpr float kShakeAmplitude = 5;

// Applies nothing itself: the dialogue gets the text, the id to apply when the player leaves, and
// what to do besides.
void tell(const Table& result, ClickControl control) {
    events::postValue(kDialogueTextEvent, result["description"].asString());
    events::postValue(kHoldResultEvent, result.intKey());
    events::postValue(kClickControlEvent, static_cast<int>(control));
}

/// A player who backs out of the dialogue finds the same result when he returns, and cannot draw again.
void markAsCurrent(Vec2 cell, int resultId, int buttonTypeBefore) {
    // In the town the mark also carries the button type from before the choice, which
    // analysisPlotResult restores if the save refuses the result.
    MapManager& map = *MapManager::getInstance();
    if (!inDungeon()) {
        if (!isTaskId(resultId)) TolmEventManager::getInstance()->markTownResult(resultId, buttonTypeBefore);
    } else if (TileData* tile = map.getTileDataAtCoord(cell)) {
        tile->currentResult = resultId;
        map.updateEventDialogueIDs(tile->objectID, resultId);
    }
}

void shakeView() {
    if (inDungeon()) {
        floorView().shakeCamera(kShakes, kShakeAmplitude);
    } else {
        townView().shake(kShakes, kShakeAmplitude);
    }
}

/// The game shows the dialogue again when it leaves.
void startGame(MiniGame game) {
    events::postValue(kDialogueVisibleEvent, false);
    // The dialogue was hidden before the start was tried, so a game that does not start must bring
    // it back, or the player would be left without one.
    if (!screens().startMiniGame(game)) events::postValue(kDialogueVisibleEvent, true);
}

}  // namespace

TolmEventManager::Outcome TolmEventManager::choosePlotTrend(Vec2 cell, int plotTrendId) {
    // The dialogue does not move on to a result while another program holds the save, which would refuse the result
    // as it is applied: the option stays, to be chosen again. Within a result's commit the commit has asked.
    if (!openCommit_) {
        sql::Transaction asking;
        if (!saveCycle::openedOrTold(asking)) return Outcome::Unreadable;
        notActedOn(asking.commit(), "unchanged");
    }
    // Cleared before the draw, so that the early returns below leave no old button type behind.
    const int buttonTypeBefore = std::exchange(lastButtonType, kNoButtonType);
    const Table trend = plotTrendTable[plotTrendId];
    if (!trend) return Outcome::Applied;
    const std::optional<int> drawn = drawByWeight(trend["result_list"].asInts(), trend["probability_list"].asInts());
    if (!drawn) return Outcome::Applied;

    const int resultId = *drawn;
    const Table result = plotResultTable[resultId];
    // Ids up to 3000000, and ids without a row, have no refresh type that counts and are applied
    // directly.
    if (!result || !canRefreshDialogue(resultId)) return analysisPlotResult(cell, resultId);
    lastButtonType = result["button_type"].asInt();

    switch (const RefreshType refresh{result["refresh_type"].asInt()}) {
        case RefreshType::Close:
        case RefreshType::CloseAndReact:
            events::post(kExitDialogueEvent);
            if (refresh == RefreshType::CloseAndReact) showTargetTriggerLoopOne(cell, {});
            return analysisPlotResult(cell, resultId);
        case RefreshType::Tell:
        case RefreshType::TellAndShake:
        case RefreshType::TellAndReact:
            tell(result, ClickControl::CloseFirst);
            markAsCurrent(cell, resultId, buttonTypeBefore);
            if (refresh == RefreshType::TellAndShake) shakeView();
            if (refresh == RefreshType::TellAndReact) showTargetTriggerLoopOne(cell, {});
            return Outcome::Applied;
        // Not marked as current here, unlike the results told above.
        case RefreshType::TellAndGoOn: tell(result, ClickControl::Rebuild); return Outcome::Applied;
        // The three game cases leave the drawn result itself unapplied, yet answer Applied.
        case RefreshType::CardPairs: startGame(MiniGame::CardPairs); return Outcome::Applied;
        case RefreshType::PrizeWheel: startGame(MiniGame::PrizeWheel); return Outcome::Applied;
        case RefreshType::PicturePuzzle: startGame(MiniGame::PicturePuzzle); return Outcome::Applied;
        default: return analysisPlotResult(cell, resultId);
    }
}

void TolmEventManager::showTargetTriggerLoopOne(Vec2 cell, std::function<void()> done) {
    floorObjects().triggerNpc(cell, std::move(done));
}

void TolmEventManager::showCommonCoverLoopOne(Vec2 cell) {
    // Without a map node there is nothing to lay the effect on, and the call does nothing.
    if (Node* floor = floorObjects().mapNode())
        place(floor, passingEffect("event_common_cover", "trigger"),
              MapManager::getInstance()->convertCoordToPosition(cell), kCoverZ);
}

void TolmEventManager::removeNPC(Vec2 cell) {
    FloorObjects& objects = floorObjects();
    if (NPCNode* npc = objects.npcOn(cell)) objects.removeNPC(npc, true);
}
