// The errands of the town's people and of the house: a town event's result and the goods given for the house.

#include <fmt/format.h>

#include "Layer/town/TownsRootLayer.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"
#include "foundation/XqUtils.h"
#include "managers/events/TolmEventManager.h"
#include "managers/home/HomeManager.h"
#include "state/GameController.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"

using namespace engine;

namespace {

/// Outside both of the dialogue's panels, where a tap leaves it.
constexpr Vec2 kBetweenPanels{20, 600};
constexpr char kGive[] = "give";
constexpr char kDonate[] = "donate";
constexpr char kDeliver[] = "ui_home_btn_deliver.png";

}  // namespace

/// What a town event's result may change besides the holdings: the town's event, its lasting state and the lists of
/// the town's people.
std::string townEventsHeld() {
    const TolmEventManager& events = *TolmEventManager::getInstance();
    return fmt::format(
        "town event {} crack [{}] entries {} chains [{}:{}] conditions [{}] triggers [{}] tasks [{}] "
        "people [{}|{}|{}|{}]",
        DataController::getTownsEventObjectID(), DataController::getCrackEventID(), GameController::getEndlessScore(),
        XqUtils::intVecToString(events.eventChainKeys), XqUtils::intVecToString(events.eventChainValues),
        XqUtils::intVecToString(events.eventConditions), XqUtils::intVecToString(events.eventOptionTriggers),
        DataController::getNewTaskString(), DataController::getSartosTaskID(), DataController::getAmandaTaskID(),
        DataController::getLaotaipoTaskID(), DataController::getMerlinTaskID());
}

/// What the house holds of its building.
std::string houseHeld() {
    const HomeManager& home = *HomeManager::getInstance();
    return fmt::format("house {}:{}:{} tasks [{}] delivered [{}]", home.isUnlock, home.level, home.exp, home.buildTask,
                       home.unlockRate);
}

void Victim::takeTownEventResult() {
    readOn();
    reach(turnTo(TOWNS_BUILDING::Crack), "the town does not turn");
    reach(tapBox("bound_3"), "the crack is not there");
    if (!driver_.until("EventLayer", 2)) {
        // The day's three events are spent: the crack waits for the next day.
        answerTips();
        driver_.passTime(kDay);
        reach(tapBox("bound_3") && driver_.until("EventLayer", 2), "the crack has no event");
    }
    // Drawing the day's event is a change of its own.
    noteStep();
    driver_.wait(1);
    require(tapFirstOption(), "the town's event offers nothing");
    driver_.wait(1);
    answerTips();
    // A result that the dialogue shows stands as the town's event until the player leaves it.
    noteStep();
    for (int leaves = 0; leaves < 3 && driver_.sees("EventLayer"); ++leaves) {
        driver_.tap(kBetweenPanels);
        driver_.wait(1);
        answerTips();
    }
    require(!driver_.sees("EventLayer"), "the town's event does not close");
    readOn();
    tally("town events' results taken");
}

void Victim::giveToTheHouse() {
    readOn();
    reach(HomeManager::getInstance()->isUnlock != 0, "the house is not built");
    reach(turnTo(TOWNS_BUILDING::Shop), "the town does not turn");
    reach(tapBox("bound_level_house") && driver_.until("HomeBuildLayer", 3), "the house's building does not open");
    driver_.wait(1);
    // The day's tasks are drawn as it opens, a commit of its own.
    noteStep();
    // A task whose goods the bag holds, or else the universal material donated.
    bool gave = false;
    for (int task = 1; task <= 3 && !gave; ++task) {
        const std::string button = task == 1 ? std::string(kDeliver) : fmt::format("{}#{}", kDeliver, task);
        if (!driver_.tap(button)) continue;
        driver_.wait(0.5f);
        gave = !driver_.sees(localText(514014));
        answerTips();
    }
    if (!gave && driver_.tap(kDonate) && driver_.until("HomeDonateLayer", 2)) {
        driver_.wait(0.5f);
        for (int presses = 1 + static_cast<int>(random_() % 3); presses > 0; --presses) {
            (void)driver_.tap("ui_btn_donate_plus.png");
            driver_.wait(0.1f);
        }
        gave = driver_.tap(kGive);
        driver_.wait(0.5f);
        answerTips();
        if (driver_.sees("HomeDonateLayer")) driver_.back();
    }
    if (gave) tally("goods given for the house");
    for (int backs = 0; backs < 3 && driver_.sees("HeroHomeOutSideRoomRootLayer"); ++backs) {
        driver_.back();
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("HeroHomeOutSideRoomRootLayer"), "the house does not close");
    reach(gave, "the house asks for goods that the bag does not hold");
}
