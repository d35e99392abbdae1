#include "tests/support/driver/Stairs.h"
#include "Layer/common/TipsLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "Layer/dungeon/GameLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/Text.h"
#include "map/model/MapManager.h"
#include "state/GameController.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Steering.h"

namespace {

/// The reward cards fly in before their button takes touches.
constexpr float kCardsArriveSeconds = 0.5f;
constexpr int kMostAnswers = 5;
constexpr int kFramesBetweenLooks = 10;
constexpr char kCurtain[] = "fx_switch";

int currentFloor() { return GameController::getInstance()->getCurrentFloor(); }

/// Yes to going down, and no to making room in a full bag.
bool answerTips(Driver& driver) {
    for (const char* button : {TipsLayer::kOkPicture, TipsLayer::kDiscardPicture, TipsLayer::kClosePicture}) {
        if (driver.tap(button)) return true;
    }
    return false;
}

bool isAsking(const Driver& driver) { return driver.sees("DownstairsChoiceLayer") || driver.sees("TipsLayer"); }

/// The save did not take the floor change, and the hero stays on the floor that it holds: the box is left to be read.
std::optional<std::string> refusal(const Driver& driver, int floor) {
    for (const int text : {kNotSavedText, kUnreadableText}) {
        if (driver.sees(localText(text)))
            return fmt::format("the save did not take the stairs of floor {}, and the hero stands on floor {}:\n{}",
                               floor, currentFloor(), driver.tree());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> takeStairs(Driver& driver) {
    const int floor = currentFloor();
    if (!driver.until(steering::isHeroFree)) return fmt::format("the hero is not free on floor {}", floor);
    // A last boss's hall has no stairs, only the portal back to town: the floor after it is nowhere.
    const std::shared_ptr<MapData> cells = MapManager::getInstance()->mapData;
    if (!cells ||
        std::ranges::none_of(cells->tileDatas, [](const TileData* tile) { return tile->type == TileType::Exit; }))
        return fmt::format("floor {} has no stairs", floor);

    GameLayer::getInstance()->clickExit();
    driver.step();
    for (int answers = 0; currentFloor() == floor; ++answers) {
        if (answers == kMostAnswers) return fmt::format("floor {} keeps asking:\n{}", floor, driver.tree());
        // Looking through the whole scene costs more than a frame, so the dialogs are looked for now and then.
        int frame = 0;
        const auto askedOrGone = [&] {
            return currentFloor() != floor || (++frame % kFramesBetweenLooks == 0 && isAsking(driver));
        };
        if (!isAsking(driver) && !driver.until(askedOrGone))
            return fmt::format("the hero did not leave floor {}", floor);
        if (currentFloor() != floor) break;
        if (auto refused = refusal(driver, floor)) return refused;
        // A message box lies in front of the reward choice that it is about.
        if (driver.sees("TipsLayer")) {
            if (!answerTips(driver))
                return fmt::format("a message on floor {} has no button to go on:\n{}", floor, driver.tree());
        } else {
            driver.wait(kCardsArriveSeconds);
            if (!driver.tap("ui_btn_godownstairs.png")) return "the reward choice has no button to go down";
        }
    }
    // The controls open before the curtain has risen.
    int frame = 0;
    bool refused = false;
    const auto arrived = [&] {
        if (++frame % kFramesBetweenLooks != 0) return false;
        refused = refusal(driver, floor).has_value();
        return refused || (steering::isHeroFree() && !driver.sees(kCurtain));
    };
    if (!driver.until(arrived)) return fmt::format("the hero is not free on floor {}", currentFloor());
    if (refused) return refusal(driver, floor);
    return std::nullopt;
}
