/*
 * Stands up to two chests for one expedition record and turns taps on them into granted rewards.
 * init asks the manager which rewards still wait and keeps a pending flag for each. A tap passes
 * through tryOpen, which starts the opening clip, then through collectReward, whose outcome
 * refused turns into going on or leaving. The flags tie the steps together: each drops as its
 * chest opens, and granted closes the overlay once both are down.
 */
#include "Layer/pets/PetExploreOverRewardLayer.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "managers/pets/PetExploreManager.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kFallbackChest[] = "pet_expedition_hardwoodbox";
constexpr char kChestBox[] = "bound_01";
/// The chest's box is taken from this far below and left of where the chest stands.
constexpr Vec2 kBoxOffset{75, 25};
constexpr float kChestScale = 0.9f, kChestHeight = 0.55f;
constexpr int kOpenTrack = 1;
constexpr int kShade = 157;

PetExploreManager& explore() { return *PetExploreManager::getInstance(); }

}  // namespace

// Gives nullptr when there is no record, so the caller has to check before showing it.
PetExploreOverRewardLayer* PetExploreOverRewardLayer::create(PetExploreData* record) {
    auto* overlay = make<PetExploreOverRewardLayer>();
    return record && overlay->init(record) ? overlay : nullptr;
}

bool PetExploreOverRewardLayer::init(PetExploreData* record) {
    BaseLayer::init();
    record_ = record;
    setContentSize(windowSize());
    place(this, dimmer(kShade), {});

    boxPending_ = explore().chestWaits(*record, true);
    pointPending_ = explore().chestWaits(*record, false);
    const float w = windowSize().width, h = windowSize().height * kChestHeight;
    // Two chests share the width, one alone takes the middle: in a window 600 wide they stand at
    // 200 and 400, or at 300.
    if (boxPending_) boxChest_ = makeChest(toInt(record->box_id), {pointPending_ ? w / 3 : w / 2, h});
    if (pointPending_) pointChest_ = makeChest(record->id, {boxPending_ ? w * 2 / 3 : w / 2, h});

    // Copied into the handler as it is now, so once a chest was there a tap on empty space never
    // closes the overlay.
    const bool nothingToOpen = !boxPending_ && !pointPending_;
    TouchListener* touches = addTouchListener(true);
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this, nothingToOpen](const Touch& touch) {
        // With nothing to open, a tap lets the player out.
        if (nothingToOpen) {
            removeFromParent();
            return;
        }
        if (boxPending_ && tryOpen(boxChest_, touch.location)) {
            // Lowered before the reward is asked for, because granted reads both flags when the
            // answer comes.
            boxPending_ = false;
            // After a refusal the overlay may already be off its parent, so the handler leaves
            // without looking at the other chest.
            if (refused(explore().collectReward(record_->id, true, 1, whileAlive(this, [this](bool) { granted(); }))))
                return;
        }
        if (pointPending_ && tryOpen(pointChest_, touch.location)) {
            pointPending_ = false;
            if (refused(explore().collectReward(record_->id, false, PetExploreManager::partyMultiplier(*record_),
                                                whileAlive(this, [this](bool) { granted(); }))))
                return;
        }
    };
    return true;
}

Skeleton* PetExploreOverRewardLayer::makeChest(int entryId, Vec2 position) {
    // An id of 0, or one with no row in the table, leaves the entry empty and the fallback
    // skeleton is used.
    const Table entry = entryId != 0 ? explore().exploreConfig[entryId] : Table();
    const std::string stem = entry ? entry["spine"].asString() : kFallbackChest;
    Skeleton* chest = place(this, loopingSkeleton(stem, "idle", kChestScale), position);
    return chest;
}

bool PetExploreOverRewardLayer::tryOpen(Skeleton*& chest, Vec2 touch) {
    if (!chest) return false;
    const Rect area{chest->getPosition() - kBoxOffset, chest->getBox(kChestBox).size};
    if (!area.contains(touch)) return false;
    // The parameter is the member itself and is nulled below, so the listener needs its own
    // pointer to remove the node. The nulled member makes a second tap on the same chest miss.
    Skeleton* opened = chest;
    opened->clearTracks();
    opened->setCompleteListener([opened](const ClipEvent& clip) {
        // Only the end of the opening clip takes the chest away.
        if (clip.track != kOpenTrack) return;
        opened->clearTracks();
        opened->removeFromParent();
    });
    opened->setAnimation(kOpenTrack, "open", false);
    chest = nullptr;
    return true;
}

/// The chests stand on their points as the records read again hold them, to be opened another time.
void PetExploreOverRewardLayer::notSaved() {
    saveCycle::readBackAndTell();
    if (getParent()) removeFromParent();
}

bool PetExploreOverRewardLayer::refused(PetExploreManager::Opening opening) {
    switch (opening) {
        case PetExploreManager::Opening::Opened: return false;
        case PetExploreManager::Opening::NotSaved: notSaved(); return true;
        case PetExploreManager::Opening::Held:
            saveCycle::readBack();
            tellSaveHeld();
            if (getParent()) removeFromParent();
            return true;
        case PetExploreManager::Opening::Unreadable:
            // Told already; the chests wait on their point.
            if (getParent()) removeFromParent();
            return true;
    }
    // A value outside the listed ones counts as refused.
    return true;
}

void PetExploreOverRewardLayer::granted() {
    // With two chests, the first reward returns here while the other chest is still closed.
    if (boxPending_ || pointPending_) return;
    runAction(act::after(0.1f, [this] { removeFromParent(); }));
}
