#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "foundation/GameModes.h"

/// The events of the floors, their chains and their conditions.
class TolmEventManager {
public:
    static TolmEventManager* getInstance();

    void initTable();
    void updateTable();
    void updateData(TOLM_MODE mode, bool fromRunCopy);
    void commitDataToDB(TOLM_MODE mode);
    void dropTable();
    void switchToWriteToTemp(bool on);
    void switchToWriteToDb(bool on);
    void readOldData(TOLM_MODE mode, bool fromRunCopy);
    void readAllData(TOLM_MODE mode, bool fromRunCopy);
    void transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    void revertTempEventData(TOLM_MODE mode);

    /// Whether the day's count allows another town event.
    bool verificationTownsEvent();
    /// Draws the pending town event.
    void createTownsEventObjectID();

    /// Plays the puff that covers an object's appearance on a cell.
    void showCommonCoverLoopOne(engine::Vec2 cell);

    /// For each chain, the row of "tolmEventCreate.plist" at which it stands; 0 once it has ended.
    std::vector<int> eventChainKeys;
    std::vector<int> eventChainValues;
    std::vector<int> eventConditions;

    /// An NPC or an event waits to appear where the event's monster dies.
    bool pendingTransmit = false;
    /// Seconds that the floor waits before it places that object.
    float transmitDelay = 0;
};
