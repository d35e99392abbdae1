/*
 * Draws the events that the town and the dungeon's ponds offer, by weight, from the table rows
 * that suit the floor, the hero's level, the difficulty and the conditions reached. The town's
 * path checks the day's count, draws, and stores the event and the new count as settings, which
 * one attempt then keeps; the pond's path hands the drawn id back and stores nothing. Both share
 * drawEvent, which swaps the first row of a chain for the link now reached.
 */
#include <algorithm>
#include <utility>

#include "foundation/DataController.h"
#include "foundation/Setting.h"
#include "foundation/Weights.h"
#include "managers/events/EventRules.h"
#include "managers/events/TolmEventManager.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kTownEventsPerDay = 3;
constexpr int kFirstTownEvent = 2990001;

}  // namespace

// Not a plain question: once the day has turned, it moves the stamp and clears the count first.
// With the limit of 3, counts 0 to 2 answer true and 3 answers false.
bool TolmEventManager::verificationTownsEvent() {
    const long long now = DataController::getNetworkTime();
    if (DataController::isAfterOneDayCross12PM(DataController::getTownsEventTime(), now)) {
        DataController::setTownsEventTime(now);
        DataController::setTownsEventNum(0);
    }
    return DataController::getTownsEventNum() < kTownEventsPerDay;
}

void TolmEventManager::createTownsEventObjectID() {
    if (inDungeon()) return;
    if (DataController::getIsFirstTownsEvent() && DataController::getTownsEventObjectID() == 0) {
        DataController::setIsFirstTownsEvent(false);
        DataController::setTownsEventObjectID(kFirstTownEvent);
    } else if (const int event = drawEvent(EventType::Town, EventType::TownChain, bestOrdinaryFloor())) {
        DataController::setTownsEventObjectID(event);
    }
    // Counted even when the draw gave 0 and left the event id as it was, so an empty draw also
    // uses up one of the day's three.
    DataController::setTownsEventNum(DataController::getTownsEventNum() + 1);
}

TolmEventManager::Outcome TolmEventManager::offerTownsEvent() {
    // An event already pending was kept when it was drawn: the day's count alone may change here.
    if (DataController::getTownsEventObjectID() != 0) {
        verificationTownsEvent();
        return Outcome::Applied;
    }
    SettingsAttempt draw;
    if (verificationTownsEvent()) createTownsEventObjectID();
    return draw.keep() ? Outcome::Applied : Outcome::NotSaved;
}

int TolmEventManager::createTolmEventObjectIDOfFishPond() {
    if (!inDungeon()) return 0;
    return drawEvent(EventType::Pond, EventType::PondChain, game().getCurrentFloor());
}

bool TolmEventManager::admits(const Table& row, int difficulty, int heroLevel) const {
    const int condition = row["condition"].asInt();
    return heroLevel >= row["needLevel"].asInt() &&
           GameController::checkDifficultyOfEvent(difficulty, row["difficulty"].asInt()) &&
           (condition == 0 || std::ranges::find(eventConditions, condition) != eventConditions.end());
}

Table TolmEventManager::currentLink(const Table& table, const Table& first) const {
    // The two lists are parallel. A key that is not found gives the list's size as its index, so a
    // chain not begun offers its first row; a link of 0 marks an ended chain and gives an empty
    // row, which drawEvent skips.
    const std::size_t chain = std::ranges::find(eventChainKeys, first.intKey()) - eventChainKeys.begin();
    if (chain >= std::min(eventChainKeys.size(), eventChainValues.size())) return first;
    return eventChainValues[chain] == 0 ? Table() : table[eventChainValues[chain]];
}

int TolmEventManager::drawEvent(EventType plain, EventType chained, int floor) const {
    const int difficulty = chosenEventDifficulty();
    const int heroLevel = HeroManager::getInstance()->getHeroLevel(DataController::DB_NAME);

    std::vector<Table> candidates;
    std::vector<int> weights;
    for (const Table row : eventCreateTable) {
        const EventType type{row["event_type"].asInt()};
        if (type != plain && type != chained) continue;
        if (floor < row["floor"][0].asInt() || floor > row["floor"][1].asInt() || !admits(row, difficulty, heroLevel))
            continue;

        const Table offered = type == plain ? row : currentLink(eventCreateTable, row);
        // Two rows may lead to the same link, and taking it twice would raise its chance.
        // Candidates and weights must grow together, as the index drawn from the weights picks the
        // candidate.
        if (!offered || std::ranges::find(candidates, offered.key(), &Table::key) != candidates.end()) continue;
        candidates.push_back(offered);
        weights.push_back(offered["weight"].asInt());
    }
    const std::optional<std::size_t> chosen = drawByWeight(weights);
    return chosen ? candidates[*chosen]["event_list"][0].intOr(0) : 0;
}
