// The errand of the game's reset from the bag's settings: the save is wiped and the settings outside it go back to a
// new game's. The next process must find the old game with its settings, or no hero and a new game's settings; then
// a veteran is made anew and nothing written down of the old game holds any more.

#include <fmt/format.h>

#include "foundation/DataController.h"
#include "foundation/TimeUnits.h"
#include "managers/run/GameReset.h"
#include "managers/story/NoviceGuideManage.h"
#include "state/GameController.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using enum Ledger::Entry;

namespace {

constexpr char kOk[] = "ui_tips_btn_ok.png";
constexpr int kResetQuestion = 700027, kLastResetQuestion = 700064;
constexpr float kPatience = 15;

}  // namespace

std::string resetSettings() {
    int guidesDone = 0;
    for (const NoviceGuideEntity& step : NoviceGuideManage::getAllTaskEntityFromPlist())
        guidesDone += DataController::getIsFinishGuide(step.stepId) ? 1 : 0;
    return fmt::format("guides {} swipe {} black text {}", guidesDone, DataController::getIsDoneTheSlideGuide(),
                       DataController::getNeedShowBlackText());
}

std::string newGameSettings() { return fmt::format("guides 0 swipe {} black text {}", false, true); }

void Victim::resetGame() {
    // Once a calendar day of the server's clock.
    if (!game_reset::allowed(GameController::getResetTime(), DataController::getNetworkTime())) driver_.passTime(kDay);
    readOn();
    reach(driver_.tap("ui_icon_package.png") && driver_.until("BagEquipLayer") &&
              driver_.tap("ui_packagetab_option_0.png") && driver_.until("ui_option_btn_resetgame.png"),
          "the options do not open");
    ledger_.note(ResetBegins, resetSettings());
    require(driver_.tap("ui_option_btn_resetgame.png") && driver_.until(localText(kResetQuestion), kPatience) &&
                driver_.tap(kOk) && driver_.until(localText(kLastResetQuestion)) && driver_.tap(kOk),
            "the reset is not asked for");
    // The reset is made as the last question is answered, and its moments end with it: the way to the title is no
    // part of it, nor is making the next hero.
    if (fuse_) fuse_->finishErrand();
    require(driver_.until("MainScene", 2 * kPatience), "the game does not start again");
    require(!GameController::getIsCreatedCharacter(), "the game is still the old one");
    enterTown();
    tally("games reset");
}

void Victim::takeUpReset() {
    if (ledger_.resetFrom.empty()) return;
    if (GameController::getIsCreatedCharacter()) {
        require(resetSettings() == ledger_.resetFrom,
                fmt::format("the old game has the settings {} instead of {}", resetSettings(), ledger_.resetFrom));
        ledger_.note(ResetBegins, "");
        tally("starts after a reset: the old game");
        return;
    }
    require(resetSettings() == newGameSettings(),
            fmt::format("the new game has the settings {} instead of a new game's", resetSettings()));
    ledger_.note(Reset, "");
    tally("starts after a reset: a new game");
}
