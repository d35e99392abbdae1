#include "managers/events/PrizeWheel.h"

#include <utility>

#include "engine/core/Random.h"
#include "foundation/Sql.h"
#include "managers/events/EventRules.h"
#include "managers/events/TolmEventManager.h"
#include "state/StoredManager.h"

using namespace engine;

int PrizeWheel::spin() {
    drawn_ = prizeWheelSector(table_["probability"].asInts(), random::between(0, 99));
    return *drawn_;
}

bool PrizeWheel::settle() {
    if (!drawn_) return true;
    const int sector = *std::exchange(drawn_, std::nullopt);
    TolmEventManager& events = *TolmEventManager::getInstance();
    TolmEventManager::HeldTownEvent townEvent;
    sql::Transaction together;
    if (const Table prize = table_["award_pool"][sector]) events.analysisPlotResult(events.eventTile, prize.asInt());
    events.choosePlotTrend(events.eventTile, table_["result"].asInt());
    if (!together.commit()) {
        saveCycle::readBackAndTell();
        return false;
    }
    townEvent.keep();
    return true;
}
