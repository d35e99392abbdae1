/*
 * Draws a wheel sector by weight and later applies its prize and the closing trend in one commit,
 * keeping the draw in `drawn_` between the two calls.
 */
#include "managers/events/PrizeWheel.h"

#include <utility>

#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "managers/events/EventRules.h"
#include "managers/events/TolmEventManager.h"

using namespace engine;

int PrizeWheel::spin() {
    drawn_ = prizeWheelSector(table_["probability"].asInts(), random::between(0, 99));
    return *drawn_;
}

TolmEventManager::Outcome PrizeWheel::settle() {
    if (!drawn_) return TolmEventManager::Outcome::Applied;
    // Cleared before anything is applied, so a second call finds no draw and gives nothing.
    const int sector = *std::exchange(drawn_, std::nullopt);
    TolmEventManager& events = *TolmEventManager::getInstance();
    return events.inOneCommit([&] {
        if (const Table prize = table_["award_pool"][sector])
            notActedOn(events.analysisPlotResult(events.eventTile, prize.asInt()), "transaction");
        notActedOn(events.choosePlotTrend(events.eventTile, table_["result"].asInt()), "transaction");
    });
}
