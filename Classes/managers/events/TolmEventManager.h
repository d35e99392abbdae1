#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// The events of the floors, the town and the fish ponds.
///
/// An event offers options, called plot trends; a trend draws one plot result by weight; a result is a list of effects.
/// What outlasts an event is kept here and stored: where each chain stands, the conditions and the option triggers.
class TolmEventManager : public StoredManager {
public:
    static constexpr int kNoButtonType = -1;

    enum class [[nodiscard]] Outcome{
        Applied,
        NotSaved,    ///< the save kept none of it and nothing changed; the screen that asked tells the player
        Held,        ///< the same, for a commit that another program held the save against
        Unreadable,  ///< the save could not be read just now, which the player was told: nothing changed
    };

    static TolmEventManager* getInstance();

    // The stored state (TolmEventManager.cpp). Only the normal mode's runs carry theirs home.

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable() { return initTable(); }
    [[nodiscard]] bool dropTable();
    void switchToWriteToTemp(bool on) { writeToTemp = on; }
    void switchToWriteToDb(bool on) { writeToDb = on; }
    [[nodiscard]] bool commitDataToDB(TOLM_MODE mode);
    /// An empty table leaves the lists as they are.
    void readAllData(TOLM_MODE mode, bool fromRunCopy);
    void updateData(TOLM_MODE mode, bool fromRunCopy) { readAllData(mode, fromRunCopy); }
    /// Joins that side with the run copy; where both know a chain, that side wins.
    void readOldData(TOLM_MODE mode, bool fromRunCopy);
    /// Takes up the state of an interrupted run of any mode.
    void readRunData();
    [[nodiscard]] bool transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    [[nodiscard]] bool revertTempEventData(TOLM_MODE mode);
    /// Keeps the first entry of each chain.
    void filterEventChainMap();
    void setChain(int tag, int row);

    std::string makeInitSql(bool runCopy) const;
    std::string makeSaveSql(bool runCopy) const;
    std::string makeDeleteDataSql(TOLM_MODE mode, bool runCopy) const;
    std::string makeDropTableSql(bool runCopy) const;

    // Choosing events (EventChoice.cpp).

    /// Whether the day's count allows another town event. A new day starts the count again.
    bool verificationTownsEvent();
    /// Draws the pending town event.
    void createTownsEventObjectID();
    /// The crack's look for the day's event: the day's count checked, and one drawn when none is pending and the count
    /// allows. A draw counts only once the settings file holds it with its count, so that no start finds it undone:
    /// one that the file refused is forgotten whole and answers `NotSaved`, and nothing may show it.
    Outcome offerTownsEvent();
    /// 0 for none.
    int createTolmEventObjectIDOfFishPond();
    /// Whether a creation row's level, difficulty and condition are met.
    bool admits(const engine::Table& row, int difficulty, int heroLevel) const;
    /// The row of `table` at which the chain that begins with `first` stands; nothing once it has ended.
    engine::Table currentLink(const engine::Table& table, const engine::Table& first) const;

    /// The town's pending event, kept in the settings; 0 for none. While a result's commit is open, a change waits for
    /// it and is read from there.
    int townEvent() const;
    void setTownEvent(int eventId);
    /// Shows an option's result as the town's event, so that a player who backs out of the dialogue finds it again
    /// and cannot draw anew. Until it is applied, a commit of it that the save refuses puts back the step and the
    /// leave's wording that stood before the option was chosen.
    void markTownResult(int resultId, int buttonTypeBefore);
    /// A dialogue opened anew starts from what the town holds: a result marked in an earlier one that the player
    /// backed out of stays the town's event through a refusal.
    void dialogueOpened() { markedTownResult_.reset(); }

    // Playing them (PlotChoice.cpp, PlotResult.cpp, ResultCommit.cpp). In the town the cell means nothing.

    /// Tells the player of a result that the save did not keep (`NotSaved`, `Held`); nothing for the other outcomes,
    /// whose refusal, if any, has been told.
    static void tellNotKept(Outcome outcome);

    /// Draws the option's result, and applies it, shows it in the dialogue or starts its game.
    [[nodiscard]] Outcome choosePlotTrend(engine::Vec2 cell, int plotTrendId);
    /// Applies a result in one commit with all it uses up and gives. An event's id puts that event in place of the
    /// current one.
    [[nodiscard]] Outcome analysisPlotResult(engine::Vec2 cell, int resultId);
    /// Runs `steps`, the results and trends of one settlement, in one commit; within another it joins that one.
    [[nodiscard]] Outcome inOneCommit(const std::function<void()>& steps);
    /// What a result shows (a box, a sound, a notice) waits for its commit and goes with it when it was not kept;
    /// outside one it shows at once. In a run memory goes on, so there it shows in any case.
    void whenKept(std::function<void()> show);
    /// What puts back memory that a result changed outside the save, when its commit was not kept.
    void unlessKept(std::function<void()> undo);
    /// A write of the result that did not hold costs it its commit.
    void wrote(bool held);
    /// Mends, at the town's load, what a game ended between a result's commit and the settings' change left apart.
    void settleInTown() override;

    void showTargetTriggerLoopOne(engine::Vec2 cell, std::function<void()> done);
    /// Plays the puff that covers an object's appearance on a cell.
    void showCommonCoverLoopOne(engine::Vec2 cell);
    void removeNPC(engine::Vec2 cell);

    engine::Table eventCreateTable;
    engine::Table eventTable;
    engine::Table plotTrendTable;
    engine::Table plotResultTable;
    engine::Table eventBuffIndexTable;

    /// For each chain's tag, the creation row at which it stands; 0 once it has ended.
    std::vector<int> eventChainKeys;
    std::vector<int> eventChainValues;
    std::vector<int> eventConditions;
    std::vector<int> eventOptionTriggers;

    /// The cell of the event whose dialogue is open.
    engine::Vec2 eventTile;
    /// The last result's "button_type", which words the dialogue's leave button.
    int lastButtonType = kNoButtonType;
    /// An NPC or an event waits to appear where the event's monster dies.
    bool pendingTransmit = false;
    /// Seconds that the floor waits before it places that object.
    float transmitDelay = 0;

    // Its steps of the save cycle (carrying a run home in TolmEventManager.cpp)
    // The start-up's transaction around each manager's step, and the reset's, answer for these.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    void resumeRun(TOLM_MODE mode) override { updateData(mode, true); }
    [[nodiscard]] bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }
    void carryHome(TOLM_MODE mode) override;

private:
    class ResultCommit;

    enum class EventType { Town = 3, TownChain = 4, Pond = 5, PondChain = 6 };

    TolmEventManager();

    void loadSide(bool runCopy, bool append);
    int drawEvent(EventType plain, EventType chained, int floor) const;
    /// The count of the town's results whose event change the permanent table holds.
    long long savedTownResults() const;

    bool writeToTemp = false;
    bool writeToDb = false;
    /// The outermost result's commit while it is open.
    ResultCommit* openCommit_ = nullptr;
    /// The count of the town's results whose event change the save kept, stored with the event state.
    long long townResults_ = 0;

    struct MarkedTownResult {
        int resultId;
        int stepBefore;
        int buttonTypeBefore;
    };
    /// The town's result shown in place of its event, until it is applied.
    std::optional<MarkedTownResult> markedTownResult_;
};
