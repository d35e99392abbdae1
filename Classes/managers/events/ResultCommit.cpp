// A result's one commit: what it uses up and gives is written together, and what it shows waits for the commit.

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Setting.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/events/TolmEventManager.h"
#include "managers/town/TownsNPCManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

/// The town's event that a result's commit moves to, and the count of such results that the save holds once the
/// commit is kept: "count,event". It stands in the settings from before the commit until the event has moved there,
/// so that a start after a game ended in between moves it only when the save kept the result.
constexpr char KEY_TOWNS_EVENT_CHANGE[] = "KEY_TOWNS_EVENT_CHANGE";
constexpr Setting<std::string> kTownEventChange{KEY_TOWNS_EVENT_CHANGE, "", Flush::Now};

using Lists = std::array<std::vector<int>, 4>;
constexpr std::array kLists = {&TolmEventManager::eventChainKeys, &TolmEventManager::eventChainValues,
                               &TolmEventManager::eventConditions, &TolmEventManager::eventOptionTriggers};

Lists listsOf(const TolmEventManager& events) {
    Lists lists;
    for (std::size_t i = 0; i < kLists.size(); ++i) lists[i] = events.*kLists[i];
    return lists;
}

/// What the rules show while the commit is open waits for it: the boxes of goods, the notices and the floating tips.
/// Questions go through, since their answers are part of the game.
class HeldNotices final : public Notices {
public:
    std::vector<std::function<void()>> held;

    Notice tell(std::string text, Answer onOk) override {
        held.push_back([text = std::move(text), onOk = std::move(onOk)] { notices().tell(text, onOk); });
        return {};
    }
    Notice ask(std::string text, Answer onYes, Answer onNo) override {
        return shown_.ask(std::move(text), std::move(onYes), std::move(onNo));
    }
    Notice askToGo(std::string text, Answer onGo, Answer onRefuse) override {
        return shown_.askToGo(std::move(text), std::move(onGo), std::move(onRefuse));
    }
    Notice showGoods(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onOk) override {
        held.push_back([goods = std::move(goods), currencies = std::move(currencies), amounts = std::move(amounts),
                        onOk = std::move(onOk)] { notices().showGoods(goods, currencies, amounts, onOk); });
        return {};
    }
    Notice showNoRoom(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onMakeRoom,
                      Answer onLeave) override {
        return shown_.showNoRoom(std::move(goods), std::move(currencies), std::move(amounts), std::move(onMakeRoom),
                                 std::move(onLeave));
    }
    void flutter(TipsFlutterType type, int value, int count, const std::string& text) override {
        held.push_back([=] { notices().flutter(type, value, count, text); });
    }
    void withdraw(engine::Node* box) override { shown_.withdraw(box); }

    Notices& shown() const { return shown_; }

private:
    Notices& shown_ = notices();
};

}  // namespace

/// The outermost result's commit, from its first write to its end.
class TolmEventManager::ResultCommit {
public:
    explicit ResultCommit(TolmEventManager& events)
        : events_(events), lists_(listsOf(events)), townResults_(events.townResults_) {
        // A result adds to what the save holds, in town at once and in a run with the run's commit: while another
        // program holds the save nothing of it is applied, and the player is told at once, not with the result's
        // notices.
        if (!saveCycle::openedOrTold(transaction_)) {
            refused_ = true;
            return;
        }
        serveNotices(&notices_);
        // A feature that a task unlocks is announced once the unlock is kept.
        TownsNPCManager& npcs = *TownsNPCManager::getInstance();
        unlocksShowing_ = std::exchange(npcs.unlockShowRunning, true);
        unlocksQueued_ = npcs.unlockShowQueue.size();
    }
    ResultCommit(const ResultCommit&) = delete;
    ~ResultCommit() { serveNotices(&notices_.shown()); }

    /// Whether the save could not be used as it opened, so that nothing of the result is applied.
    bool refused() const { return refused_; }

    void wrote(bool held) {
        if (!held) transaction_.abandon();
    }

    /// Commits, and answers whether the save kept it, and why not; memory follows the save.
    [[nodiscard]] sql::Commit commit() {
        const bool inTown = !inDungeon();
        // A prize won in a run, as the crack's event from a wheel, is written as the commit holds; in the town the
        // count goes to the events' own table with the rest.
        const bool marked = townEvent && inTown;
        if (marked) {
            ++events_.townResults_;
            wrote(events_.commitDataToDB(TOLM_MODE_NORMAL));
            kTownEventChange.set(fmt::format("{},{}", events_.townResults_, *townEvent));
        }
        const sql::Commit kept = saveCycle::committed(transaction_);
        if (townEvent && kept) DataController::setTownsEventObjectID(*townEvent);
        if (marked) kTownEventChange.set({});
        serveNotices(&notices_.shown());

        TownsNPCManager& npcs = *TownsNPCManager::getInstance();
        npcs.unlockShowRunning = unlocksShowing_;
        if (!kept) {
            for (const auto& undo : undos) undo();
            events_.townResults_ = townResults_;
        }
        // In a run memory goes on, and the run's next commit writes it again.
        if (!kept && inTown) {
            for (std::size_t i = 0; i < kLists.size(); ++i) events_.*kLists[i] = lists_[i];
            std::queue<UNLOCK_FEATURES> queued;
            for (; queued.size() < unlocksQueued_; npcs.unlockShowQueue.pop())
                queued.push(npcs.unlockShowQueue.front());
            npcs.unlockShowQueue = std::move(queued);
        }
        return kept;
    }

    /// Once it is closed: shows what the result shows, or redraws what the town shows of the save.
    void showAfter(bool shown) {
        if (!shown) return engine::events::post(kNpcTaskUpdateEvent);
        for (const auto& show : notices_.held) show();
        for (const auto& show : shows) show();
        TownsNPCManager::getInstance()->unlockShowView();
    }

    /// What the town's event becomes once the commit is kept.
    std::optional<int> townEvent;
    std::vector<std::function<void()>> shows;
    std::vector<std::function<void()>> undos;

private:
    TolmEventManager& events_;
    const Lists lists_;
    const long long townResults_;
    HeldNotices notices_;
    bool unlocksShowing_ = false;
    std::size_t unlocksQueued_ = 0;
    bool refused_ = false;
    sql::Transaction transaction_;
};

TolmEventManager::Outcome TolmEventManager::inOneCommit(const std::function<void()>& steps) {
    if (openCommit_) {
        steps();
        return Outcome::Applied;
    }
    ResultCommit commit(*this);
    if (commit.refused()) return Outcome::Unreadable;
    struct Open {
        ResultCommit*& at;
        ~Open() { at = nullptr; }
    } open{openCommit_ = &commit};
    steps();
    const sql::Commit kept = commit.commit();
    openCommit_ = nullptr;
    commit.showAfter(kept || inDungeon());
    return kept ? Outcome::Applied : sql::refusedAs<Outcome>(kept);
}

void TolmEventManager::tellNotKept(Outcome outcome) {
    if (outcome == Outcome::NotSaved) tellNotSaved();
    if (outcome == Outcome::Held) tellSaveHeld();
}

void TolmEventManager::whenKept(std::function<void()> show) {
    if (openCommit_) {
        openCommit_->shows.push_back(std::move(show));
    } else {
        show();
    }
}

void TolmEventManager::unlessKept(std::function<void()> undo) {
    if (openCommit_) openCommit_->undos.push_back(std::move(undo));
}

void TolmEventManager::wrote(bool held) {
    if (openCommit_) openCommit_->wrote(held);
}

int TolmEventManager::townEvent() const {
    if (openCommit_ && openCommit_->townEvent) return *openCommit_->townEvent;
    return DataController::getTownsEventObjectID();
}

void TolmEventManager::setTownEvent(int eventId) {
    if (openCommit_) {
        openCommit_->townEvent = eventId;
    } else {
        DataController::setTownsEventObjectID(eventId);
    }
}

void TolmEventManager::markTownResult(int resultId, int buttonTypeBefore) {
    markedTownResult_ = MarkedTownResult{resultId, townEvent(), buttonTypeBefore};
    setTownEvent(resultId);
}

void TolmEventManager::settleInTown() {
    const std::string change = kTownEventChange.get();
    if (change.empty()) return;
    const std::vector<std::string> fields = GameController::split(change, ",");
    if (fields.size() == 2 && savedTownResults() >= toLong(fields[0]))
        DataController::setTownsEventObjectID(toInt(fields[1]));
    kTownEventChange.set({});
}
