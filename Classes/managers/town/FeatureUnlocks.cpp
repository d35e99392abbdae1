/*
 * Switches features on, pays what they bring and shows a banner for each, one after another.
 * Writing and showing are kept apart: `keepUnlock` writes inside a transaction that its caller
 * owns, and `showUnlock` runs only once that has been committed. `unlockFeatures` joins the two
 * for a feature alone, while an NPC's settlement puts its own writes in the same commit. Banners
 * wait in `unlockShowQueue`, and `unlockShowRunning` lets one play at a time.
 */
#include <optional>

#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/TownView.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// `FirstTime` pays only when the call finds the switch off; `EveryTime` pays on each call, even
// for a feature that is already on.
enum class Payment { Never, FirstTime, EveryTime };

// `npc` and `task` are read only when the payment is not `Never`, so entries that pay nothing
// leave them out.
struct Feature {
    bool (*isOn)();
    bool (*switchOn)(bool);
    int text;
    Payment payment = Payment::Never;
    /// The task of the index that names the reward.
    TOWNS_NPC_TYPE npc = {};
    int task = 0;
};

/// In the order of `UNLOCK_FEATURES`, from 1.
constexpr Feature kFeatures[] = {
    {DataController::getDailyDuplicateSwitch, DataController::setDailyDuplicateSwitch, 700125, Payment::FirstTime,
     TOWNS_NPC_TYPE::Sartos, 1001},
    {DataController::getRunesSwitch, DataController::setRunesSwitch, 700124, Payment::FirstTime, TOWNS_NPC_TYPE::Sartos,
     1002},
    {DataController::getPetSwitch, DataController::setPetSwitch, 700128, Payment::EveryTime, TOWNS_NPC_TYPE::Amanda,
     1003},
    {DataController::getPetExploreSwitch, DataController::setPetExploreSwitch, 731049, Payment::EveryTime,
     TOWNS_NPC_TYPE::Amanda, 1009},
    {DataController::getHomeSwitch, DataController::setHomeSwitch, 514030},
    {DataController::getCardSwitch, DataController::setCardSwitch, 560032},
};

// Ids count from 1, so id 3 is entry 2, the pet switch. An id outside the table, such as 0, gives
// null, which callers take as no feature to unlock.
const Feature* featureOf(UNLOCK_FEATURES id) {
    const int index = static_cast<int>(id) - 1;
    return index >= 0 && index < std::ssize(kFeatures) ? &kFeatures[index] : nullptr;
}

/// Whether the grant's write held; nothing for a currency that no unlock pays in.
std::optional<bool> grant(TIPS_CURRENCY_TYPE currency, int amount) {
    GameController& game = *GameController::getInstance();
    switch (currency) {
        case TIPS_CURRENCY_TYPE::Gold: return game.addGold(TOLM_MODE_NORMAL, amount);
        case TIPS_CURRENCY_TYPE::Diamond: return GameController::addDiamond(amount);
        case TIPS_CURRENCY_TYPE::OrdinaryMaterial: return game.addErmn(TOLM_MODE_NORMAL, amount);
        case TIPS_CURRENCY_TYPE::SeniorMaterial: return game.addErms(TOLM_MODE_NORMAL, amount);
        case TIPS_CURRENCY_TYPE::Daily: return GameController::addEndlessScore(amount);
        case TIPS_CURRENCY_TYPE::RuneScore: return game.addRunesScore(TOLM_MODE_NORMAL, amount);
        default: return std::nullopt;
    }
}

/// Names a new feature. However it leaves its scene, it makes way for the next show.
class UnlockBanner : public Skeleton {
public:
    explicit UnlockBanner(const std::string& text)
        : Skeleton(loadData("function_unlock.json", "function_unlock.atlas")) {
        setAnimation(0, "idle", true);
        place(this, textLabel(text, 1, {55, 37, 4}, {.wrap = 340}), {}, anchor::kCentre);
    }

    // Clearing the flag here rather than at the end of the animation also covers a scene that is
    // torn down halfway; otherwise the flag would stay set and hold back every later banner.
    void cleanup() override {
        Skeleton::cleanup();
        TownsNPCManager::getInstance()->unlockShowRunning = false;
    }
};

}  // namespace

bool TownsNPCManager::unlockFeatures(UNLOCK_FEATURES id) {
    // Whether the feature is new, and so pays its reward, is the save's own: while another program holds the save
    // nothing changes.
    sql::Transaction unlocking;
    if (!saveCycle::openedOrTold(unlocking)) return false;
    const FeatureUnlock unlock = keepUnlock(id);
    if (!unlock.kept) unlocking.abandon();
    if (const sql::Commit kept = saveCycle::committed(unlocking); !kept) {
        tellRefused(kept);
        return false;
    }
    showUnlock(unlock);
    return true;
}

// Needs an open transaction. It does not abandon one itself but reports failure in `kept`, and the
// caller must act on that.
FeatureUnlock TownsNPCManager::keepUnlock(UNLOCK_FEATURES id) {
    FeatureUnlock unlock{.feature = id};
    const Feature* feature = featureOf(id);
    if (!feature) return unlock;
    // The switch and its reward go in one commit, since the reward is paid only while the switch is off.
    const bool isNew = !feature->isOn();
    // A feature that is already on is not written again.
    if (isNew) unlock.kept = feature->switchOn(true);
    if (feature->payment == Payment::EveryTime || (feature->payment == Payment::FirstTime && isNew))
        unlock.kept = issueRewards(missionIndex[static_cast<int>(feature->npc)][feature->task], unlock) && unlock.kept;
    return unlock;
}

void TownsNPCManager::showUnlock(const FeatureUnlock& unlock) {
    // A negative currency means that nothing was paid.
    if (unlock.currency >= 0) notices().showGoods({}, {TIPS_CURRENCY_TYPE{unlock.currency}}, {unlock.amount}, {});
    // A settled task may unlock nothing; no banner is added then, but one that still waits gets
    // its chance to start.
    if (featureOf(unlock.feature)) unlockShowQueue.push(unlock.feature);
    unlockShowView();
    townView().refreshCorner();
}

// Answers true when there is nothing to pay: fields missing, an amount below 1, or a currency that
// `grant` does not handle. An unlock without a reward is thus not taken for a failed one. Currency
// and amount are noted even when the write fails, so they may be shown only after the commit.
bool TownsNPCManager::issueRewards(const Table& reward, FeatureUnlock& unlock) {
    if (!reward.has("coin_type") || !reward.has("num")) return true;
    const TIPS_CURRENCY_TYPE currency{reward["coin_type"].asInt()};
    const int amount = reward["num"].asInt();
    if (amount < 1) return true;
    const std::optional<bool> granted = grant(currency, amount);
    if (!granted) return true;
    unlock.currency = static_cast<int>(currency);
    unlock.amount = amount;
    return *granted;
}

void TownsNPCManager::unlockShowView() {
    // Without a running scene the queue is left as it is, and the next call picks it up.
    if (unlockShowQueue.empty() || unlockShowRunning || !runningScene()) return;
    unlockShowRunning = true;
    const Feature* feature = featureOf(unlockShowQueue.front());
    unlockShowQueue.pop();

    // Starts 250 above the upper edge and rests at four fifths of the height. In a window 1000
    // high the banner comes from 1250 down to 785, swings up to 810, settles at 800 for two
    // seconds and leaves the same way.
    const Vec2 start{windowCentre().x, windowSize().height + 250};
    const Vec2 target{windowCentre().x, windowSize().height * 0.8f};
    Node* banner = place(runningScene(), make<UnlockBanner>(feature ? localText(feature->text) : ""), start);
    banner->runAction(act::sequence({
        act::moveTo(0.45f, target + Vec2{0, -15}),
        act::moveTo(0.2f, target + Vec2{0, 10}),
        act::moveTo(0.2f, target),
        act::delay(2),
        act::moveTo(0.2f, target + Vec2{0, -15}),
        act::moveTo(0.45f, start),
        act::call([this, banner] {
            // Removal has to come first: it runs the banner's `cleanup`, which clears
            // `unlockShowRunning`. Before that, the call below would return at once and the next
            // banner would not start.
            banner->removeFromParent();
            unlockShowView();
        }),
    }));
}
