// The errands of the town's gates: a dream run entered through the dream gate for its diamonds, and a daily run entered
// through the crack for a point of the daily score. Each is paid in the commit that makes its run, which the errand
// gives up at once on the way home, where the town's board that sums it up waits.
//
// What the player holds is the same whether the run waits or has been given up, so the next process holds the save to
// the entry itself: a run that waits, or a board that sums one up, is paid for, and with neither nothing is paid. The
// board is read after the errand's moments, as it hands over rewards drawn anew.

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "Layer/town/EndlessCell.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "managers/run/RunEntries.h"
#include "state/GameController.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using namespace engine;
using enum Ledger::Entry;

namespace {

constexpr char kOk[] = "ui_tips_btn_ok.png";
constexpr char kDreamStart[] = "ui_dream_stageselect_btn_start.png";
constexpr char kDreamKind[] = "dream", kDailyKind[] = "daily";
/// How far an entry has come: the run is not made yet, made (and waits), or given up.
constexpr char kNotMade[] = "none", kMade[] = "made", kGivenUp[] = "given up";
constexpr float kPatience = 15;
constexpr int kMostTaps = 40;

GameController& game() { return *GameController::getInstance(); }

/// What an entry of this kind pays with, as the save holds it.
int price(const std::string& kind) {
    return kind == kDreamKind ? GameController::DB_getDiamond(DataController::DB_NAME)
                              : GameController::getEndlessScore();
}

/// The town's board that sums up a run of this kind waits to be shown.
bool boardQueued(const std::string& kind) {
    return kind == kDreamKind ? GameController::getNeedShowDreamModeGameOver()
                              : GameController::getNeedShowEndlessModeGameOver();
}

bool boardShown(const Driver& driver) {
    return driver.sees("DreamGameOverLayerM") || driver.sees("EndlessGameOverLayer");
}

}  // namespace

void Victim::enterDreamByGate() {
    readOn();
    reach(turnTo(TOWNS_BUILDING::Gate), "the town does not turn");
    if (game().getChooseTolmMode() != TOLM_MODE_DREAM) {
        reach(tapBox("bound_5") && driver_.until([] { return game().getChooseTolmMode() == TOLM_MODE_DREAM; }, 3) &&
                  driver_.until([this] { return !driver_.sees("fx_translate"); }),
              "the dream's portal does not open");
        driver_.wait(1);
    }
    reach(tapBox("bound_1") && driver_.until("LoginInformLayer", 3), "the dream's panel does not open");
    driver_.wait(0.5f);
    enterByGate(kDreamKind, run_entry::kDreamPrice, kDreamStart);
}

void Victim::enterDailyByGate() {
    readOn();
    reach(DataController::getDailyDuplicateSwitch() && GameController::getEndlessScore() >= run_entry::kDailyEntryCost,
          "the daily dungeon takes no entry");
    // The keeper of the crack first talks of a task that he has; what the talk hands over is kept before the entry.
    for (int tries = 0; tries < 3 && !driver_.find<PopUpMenu>(); ++tries) {
        reach(turnTo(TOWNS_BUILDING::Crack) && tapBox("bound_1"), "the crack does not open its menu");
        if (!driver_.sees("EventLayer")) continue;
        readOn();
        noteStep();
    }
    reach(tapBox("toucharea_left") && driver_.until("EndlessLoginInformLayer", 3), "the daily dungeon does not open");
    driver_.wait(1);
    require(driver_.tap(localText(513052)) && driver_.until("ui_stageselect_bg_01.png", 3),
            "the normal list does not open");
    const int stages = EndlessCell::openStages(ENDLESS_CELL_TYPE::Normal);
    reach(stages > 0, "no stage of the daily dungeon is open");
    // The first rows stand in the list's window.
    const int stage = 1 + static_cast<int>(random_() % std::min(stages, 5));
    enterByGate(kDailyKind, run_entry::kDailyEntryCost, localText(513064, stage));
}

void Victim::enterByGate(const char* kind, int cost, const std::string& button) {
    require(!boardQueued(kind), "a board waits before the entry");
    const int before = price(kind);
    ledger_.note(GateEntry, fmt::format("{} {} {}", kind, before, cost));
    gateStage_ = kNotMade;
    leavingGate_ = false;
    require(driver_.tap(button) && driver_.until("GameLayer", 2 * kPatience), "the gate's run does not start");
    require(price(kind) == before - cost && *gateStage_ == kMade,
            fmt::format("the {} run is entered for {} instead of {}", kind, before - price(kind), cost));
    tally(fmt::format("{} runs entered through the gate", kind));
    settle();
    // Given up at once: the Back key asks whether to go home.
    for (int tries = 0; tries < kMostTaps && !driver_.sees("TipsLayer"); ++tries) {
        driver_.back();
        driver_.wait(0.5f);
    }
    leavingGate_ = true;
    require(driver_.tap(kOk) && driver_.until("TownsRootLayer", 2 * kPatience), "the gate's run is not given up");
    require(!DataController::getIsCrash() && *gateStage_ == kGivenUp, "the gate's run is not given up");
    driver_.wait(1);
    noteStep();
}

void Victim::followGateEntry() {
    if (!gateStage_) return;
    // The commit that makes the run is the first with the run's tables; the next after the player asked to leave gives
    // it up.
    if (*gateStage_ == kNotMade && !game().isWriteToDb) gateStage_ = kMade;
    if (*gateStage_ == kMade && leavingGate_) gateStage_ = kGivenUp;
}

void Victim::readGateBoards() {
    if (fuse_) fuse_->setAside(true);
    if (boardQueued(kDreamKind) || boardQueued(kDailyKind))
        (void)driver_.until([this] { return boardShown(driver_); }, 5);
    for (int taps = 0; taps < kMostTaps && boardShown(driver_); ++taps) {
        // The dream's board closes at a tap once it has shown its lines; the daily one opens its box.
        driver_.tap(driver_.sees("EndlessGameOverLayer") ? Vec2{windowCentre().x, 0.4f * windowSize().height}
                                                         : windowCentre());
        driver_.wait(0.5f);
        answerTips();
    }
    require(!boardShown(driver_), "the board of the gate's run does not close");
    if (game().getChooseTolmMode() == TOLM_MODE_DREAM) {
        require(turnTo(TOWNS_BUILDING::Gate) && tapBox("bound_01") &&
                    driver_.until([] { return game().getChooseTolmMode() == TOLM_MODE_NORMAL; }, 3) &&
                    driver_.until([this] { return !driver_.sees("fx_translate"); }),
                "the portal back from the dream does not open");
        driver_.wait(1);
    }
    if (fuse_) fuse_->setAside(false);
}

bool Victim::checkGateEntryLeft() {
    gateRunSummedUp_ = false;
    if (ledger_.gateEntry.empty()) return true;
    std::istringstream words(ledger_.gateEntry);
    std::string kind;
    int before = 0, cost = 0;
    words >> kind >> before >> cost;
    const std::string kept = ledger_.gateKept.empty() ? kNotMade : ledger_.gateKept;
    const bool made = kept != kNotMade, waits = DataController::getIsCrash();
    const int paid = before - price(kind);
    require(paid == (made ? cost : 0) && waits == (kept == kMade),
            fmt::format("the {} entry, kept {}, has paid {} with {}", kind, kept, paid,
                        waits ? "its run waiting" : "no run"));
    tally(fmt::format("{} entries taken up after a kill: {}", kind, kept));
    ledger_.note(GateEntry, "");
    gateRunSummedUp_ = made;
    return !made;
}

bool Victim::gateRunWaits() const {
    return DataController::getIsCrash() && game().getChooseTolmMode() != TOLM_MODE_NORMAL;
}
