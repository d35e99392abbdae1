// The three skeletons that draw a pet and its poses.

#include "data/PetData.h"
#include "engine/input/Events.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/Foe.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroTypes.h"
#include "roles/pets/Pet.h"
#include "roles/pets/PetEvents.h"
#include "roles/pets/PetSupport.h"
#include "state/CurrentGame.h"

using namespace engine;
using namespace pet_support;

namespace {

/// The pet at war's answers to the roles below the pets.
class PetForRoles : public RolePet {
public:
    bool atWar() const override { return pet() != nullptr; }
    // Without a pet at war the answer is 0, so callers can add it to their sums unchecked.
    int getAttr(ATTR_TYPE type) const override { return pet() ? pet()->getAttr(type) : 0; }
    PetData* getPetData() const override { return pet() ? pet()->getPetData() : nullptr; }
    PetSkillData* getSkillDataById(int skillId) const override {
        return pet() ? pet()->getSkillDataById(skillId) : nullptr;
    }

    void followHero(Hero* hero) override { with(&Pet::followHero, hero); }
    void changeDirection(Direction direction) override { with(&Pet::changeDirection, direction); }
    void moveToDirection(Direction direction) override { with(&Pet::moveToDirection, direction); }
    void runMove(float timeScale) override { with(&Pet::runMove, timeScale); }
    void runIdle() override { with(&Pet::runIdle); }
    void runHappy() override { with(&Pet::runHappy); }
    void townPetMove(float timeScale) override { with(&Pet::townPetMove, timeScale); }
    void townPetIdle() override { with(&Pet::townPetIdle); }
    void toDie() override { with(&Pet::toDie); }
    void revive(bool unused) override { with(&Pet::revive, unused); }
    void backTown() override { with(&Pet::backTown); }
    bool addExp(int exp) override { return pet() && pet()->addExp(exp); }

    void handleAttack(Vec2 heroCell, Vec2 heroAttackPosition, Direction direction, Foe* monster) override {
        // The roles below know just a `Foe`, so it is turned into the `MonsterBase` the pet works
        // with; a null monster is passed on as null.
        with(&Pet::handleAttack, heroCell, heroAttackPosition, direction, monster ? monster->monsterBase() : nullptr);
    }
    void handleMonsterDead() override { with(&Pet::handleMonsterDead); }
    void escapeSuccess() override { with(&Pet::escapeSuccess); }
    void addSkillBean(int beans) override { with(&Pet::addSkillBean, beans); }
    void countBombDamage(int damage) override {
        // Damage counts only between the start of the bomb and its blast.
        if (Pet* pet = this->pet(); pet && pet->bombPending) whole::add(pet->bombDamageSum, damage);
    }

private:
    // Asked anew on every call and never stored, so a change of the pet at war takes effect at
    // once.
    static Pet* pet() { return roleRun().warPet(); }
    // Passes an order on to the pet at war and drops it when there is none. The two packs are
    // separate so that arguments may convert to the types the method takes.
    template <class... Args, class... Given>
    static void with(void (Pet::*order)(Args...), Given&&... given) {
        if (Pet* pet = PetForRoles::pet()) (pet->*order)(std::forward<Given>(given)...);
    }
};

// Served before anyone asks, and kept to the end like the stores themselves.
[[maybe_unused]] const bool petServed = (serveRolePet(new PetForRoles), true);

constexpr int kLeftStepSound = 9;
constexpr int kRightStepSound = 88;
constexpr int kViewZ = 1;

/// Pet 108 in this skin has skeletons of its own, drawn in their "normal" skin.
constexpr int kSilverPet = 108;
constexpr char kSilverSkin[] = "10801";
constexpr char kSilverStem[] = "pet_silver_seasa";
constexpr char kPlainSkin[] = "normal";

// `runIdle` loops "idle1" for this long and then gives "idle2" the next span, which makes a round
// of 7 seconds.
constexpr float kIdleSeconds = 5.5f;
constexpr float kFidgetSeconds = 1.5f;

// The names are parameters because the back and front skeletons send different events for the same
// steps. Outside a dungeon the steps are silent.
void playFootsteps(const SkeletonEvent& event, std::string_view left, std::string_view right) {
    if (!inDungeon()) return;
    if (event.name == left) SoundController::PlaySoundWithType(kLeftStepSound);
    if (event.name == right) SoundController::PlaySoundWithType(kRightStepSound);
}

}  // namespace

Pet* Pet::create() { return make<Pet>(); }

Pet::~Pet() { trail_.clear(); }

void Pet::setPosition(Vec2 position) { Node::setPosition(position); }
void Pet::setPosition(float x, float y) { Node::setPosition(x, y); }

void Pet::onEnter() {
    RoleBase::onEnter();
    const int status = static_cast<int>(status_);
    // Statuses 1, 3, 4 and 6 survive entering the scene; any other falls back to free.
    if (status != 1 && status != 3 && status != 4 && status != 6) status_ = PET_STATUS::Free;
    for (Skeleton* view : {back_.get(), front_.get()})
        if (view && view != current_) view->unscheduleUpdate();
}

void Pet::onExit() { RoleBase::onExit(); }

void Pet::setPetData(PetData* record) { record_ = record; }

int Pet::getPetId() const { return record_ ? record_->id : 0; }

// Building

Skeleton* Pet::createView(int petId, const std::string& spine, const std::string& skin, const char* suffix) {
    // Both the pet and the skin must match. The side view is then "pet_silver_seasa_side" in the
    // skin "normal"; otherwise the pet's own spine name and skin are used.
    const bool silver = petId == kSilverPet && skin == kSilverSkin;
    auto* view = Skeleton::create(fmt::format("{}_{}", silver ? kSilverStem : spine, suffix));
    view->setSkin(silver ? kPlainSkin : skin);
    return view;
}

// Needs no record, just an id and a skin. The caller gets a loose skeleton, neither added to a
// node nor kept in a slot.
Skeleton* Pet::createSideView(int petId, const std::string& skin) {
    const std::string spine = roleRun().petSkeleton(petId);
    return createView(petId, spine, skin, "side");
}

Skeleton* Pet::buildView(const char* suffix) {
    Skeleton* view = createView(record_->id, record_->spine, record_->pet_using_skin_id, suffix);
    // Keeps `track_` in step with what the shown view plays. Clips that start on a hidden view are
    // ignored, or they would mislead `runMove` and `runIdle`.
    view->setStartListener([this, view](const ClipEvent& clip) {
        if (view == current_) track_ = clip.track;
    });
    return view;
}

void Pet::adoptView(RefPtr<Skeleton>& slot, Skeleton* view) {
    slot = view;
    view->setCascadeOpacity(true);
    addChild(view, kViewZ);
}

// The side comes last, because `initSide` shows it through `refreshShow`, which hides the two
// views built before it.
void Pet::initShow() {
    if (!record_) return;
    setCascadeOpacity(true);
    initBack();
    initFront();
    initSide();
}

void Pet::initBack() {
    // A view that exists is kept, so building again is harmless until `resetShow` empties the
    // slots.
    if (back_ || !record_) return;
    Skeleton* view = buildView("back");
    view->setEventListener([](const SkeletonEvent& event) { playFootsteps(event, "pet_move_left", "pet_move_right"); });
    adoptView(back_, view);
    view->unscheduleUpdate();
}

void Pet::initFront() {
    if (front_ || !record_) return;
    Skeleton* view = buildView("front");
    view->setAnimation(kIdleTrack, "idle", true);
    view->setEventListener(
        [](const SkeletonEvent& event) { playFootsteps(event, "hero_move_left", "hero_move_right"); });
    adoptView(front_, view);
    view->unscheduleUpdate();
}

void Pet::initSide() {
    if (side_ || !record_) return;
    Skeleton* view = buildView("side");
    adoptView(side_, view);
    // Made the current view before its clip starts, since the start listener listens to the
    // current view alone.
    refreshShow(view);
    view->setAnimation(kIdleTrack, "idle1", true);
    track_ = kIdleTrack;
    view->setEventListener([this](const SkeletonEvent& event) { onSideEvent(event); });
    view->setCompleteListener([](const ClipEvent&) {});
    view->unscheduleUpdate();
}

void Pet::resetShow() {
    if (!record_) return;
    for (RefPtr<Skeleton>* view : {&back_, &front_, &side_}) {
        if (*view) (*view)->removeFromParent();
        *view = nullptr;
    }
    // This reference has to go as well, or the old skeleton would stay alive and be taken for the
    // one on show.
    current_ = nullptr;
    track_ = kNoTrack;
    // With no direction stored, the next `changeDirection` counts as a turn and picks a view
    // again.
    direction_ = Direction::None;
}

// Shows one view and puts the other two to rest. A null `view` keeps the present one and merely
// sets its visibility and updates right.
void Pet::refreshShow(Skeleton* view) {
    // Held by reference count, as `current_` may be replaced on the next line and the old view is
    // still compared below.
    const RefPtr<Skeleton> previous = current_;
    if (view) current_ = view;
    for (Skeleton* each : {side_.get(), front_.get(), back_.get()}) {
        if (!each) continue;
        each->setVisible(false);
        each->unscheduleUpdate();
        // Only the view that was just left loses its clips, so it does not resume halfway when it
        // is shown again.
        if (each == previous && each != current_) each->clearTracks();
    }
    if (!current_) return;
    current_->setVisible(true);
    current_->scheduleUpdate();
    if (current_ == previous) return;
    // Remembered before the reset, so that a pet turning in mid-walk keeps walking. The reset
    // itself is needed because `runMove` would otherwise take the new view for one that already
    // walks.
    const int previousTrack = track_;
    track_ = kNoTrack;
    refreshTopBuff();
    if (previousTrack == kMoveTrack) runMove(1.0f);
}

void Pet::setPetSkin(const std::string& skin) {
    if (!record_) return;
    record_->setSkin(skin);
    // The old skeletons are dropped here and none are built, so the pet has no view until
    // `initShow` runs again.
    resetShow();
    events::post(kPetAtWarEvent);
}

Node* Pet::getNodeForSlot(const std::string& slot) { return current_ ? current_->getSlotNode(slot) : nullptr; }

// Poses

void Pet::runMove(float timeScale) {
    if (!current_) return;
    // Set before the early return, so a new pace also reaches a walk that is already playing.
    current_->setTimeScale(timeScale);
    if (track_ == kMoveTrack) return;
    // Ends the idle round, whose timed calls would otherwise put idle clips over the walk.
    current_->stopAllActions();
    current_->clearTracks();
    track_ = kMoveTrack;
    // Undoes whatever the last clip left in the bones and slots before the walk starts.
    current_->setToSetupPose();
    current_->setAnimation(kMoveTrack, "move", true);
}

void Pet::runIdle() {
    // An idle round that is running is not restarted, so this may be called again and again.
    if (!current_ || track_ == kIdleTrack) return;
    Skeleton* view = current_.get();
    view->stopAllActions();
    view->clearTracks();
    track_ = kIdleTrack;
    // The round runs as an action of the view itself, so the plain pointer in the callbacks cannot
    // outlive it.
    view->runAction(act::repeatForever(act::sequence({
        act::call([view] { view->setAnimation(kIdleTrack, "idle1", true); }),
        act::delay(kIdleSeconds),
        act::call([view] { view->setAnimation(kIdleTrack, "idle2", false); }),
        act::delay(kFidgetSeconds),
    })));
}

void Pet::runHappy() {
    // Joy never interrupts anything: a pet in any other status skips it.
    if (status_ != PET_STATUS::Free || !current_ || !record_) return;
    Skeleton* view = current_.get();
    view->clearTracks();
    const float length = view->addAnimation(kHappyTrack, "happy", false);
    const float interval = record_->speed;
    if (length < interval) {
        view->runAction(act::after(length, [view] { view->setAnimation(kIdleTrack, "idle1", true); }));
        return;
    }
    // A clip longer than the pet's `speed` is sped up to fit: 3 seconds against 2 plays at 1.5 and
    // ends on time. The callback then sets the scale back to 1.
    view->setTimeScale(length / interval);
    view->runAction(act::after(interval, [view] {
        view->setTimeScale(1);
        view->setAnimation(kIdleTrack, "idle1", true);
    }));
}

// The clip plays on the idle track, and the start listener notes that. A later `runIdle` therefore
// returns early and the dead pose holds.
void Pet::toDie() { playOnSideView(kIdleTrack, "dead"); }

void Pet::revive(bool) { playOnSideView(kReviveTrack, "revive"); }

void Pet::playOnSideView(int track, const char* clip) {
    // Stops the pet's own moves and fades too, so it does not slide on during the clip.
    stopAllActions();
    // Forgotten so that the next order to face any side counts as a turn and brings up the right
    // view.
    direction_ = Direction::None;
    refreshShow(side_);
    if (!current_) return;
    current_->stopAllActions();
    current_->clearTracks();
    current_->setAnimation(track, clip, false);
}

void Pet::appear() { runAction(act::fadeIn(kFadeSeconds)); }
void Pet::disAppear() { runAction(act::fadeOut(kFadeSeconds)); }

void Pet::townPetMove(float timeScale) {
    if (side_) runMove(timeScale);
}

void Pet::townPetIdle() {
    if (!side_) return;
    // `townPetMove` may have left another pace behind, and `runIdle` does not reset it.
    side_->setTimeScale(1);
    runIdle();
}

void Pet::bagPetIdle() {
    if (side_) runIdle();
}
