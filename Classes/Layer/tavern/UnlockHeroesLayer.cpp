/*
 * Locks the game while a two-part reveal animation plays over a dimmed screen, then lets a tap
 * remove the layer. showView starts the first clip, and its completion adds the figure and name
 * and starts the second. The reveal ends in finish, which unlocks the game and allows closing; if
 * the layer goes earlier, the destructor releases the lock.
 */
#include "Layer/tavern/UnlockHeroesLayer.h"

#include "Layer/tavern/RaceFigure.h"
#include "foundation/SoundController.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kCheerSound = 210, kRevealSound = 211;
constexpr const char* kAnimation = "hero_huode";
constexpr Color kNameColour{244, 244, 244};

}  // namespace

UnlockHeroesLayer* UnlockHeroesLayer::create(RaceData* race) { return makeWithInit<UnlockHeroesLayer>(race); }

UnlockHeroesLayer::~UnlockHeroesLayer() {
    // Taken down before the reveal has ended, the screen must not leave the game locked.
    if (locked_) GameController::getInstance()->unLockView();
}

bool UnlockHeroesLayer::init(RaceData* race) {
    BaseLayer::staysOnBack(this);
    race_ = race;
    addChild(dimmer(200));
    showView();
    TouchListener* listener = addTouchListener(true);
    // Shared by the three touch handlers. It takes closable_ as the touch begins, so a finger put
    // down during the reveal and lifted after it does not close the screen.
    const auto armed = std::make_shared<bool>(false);
    listener->began = [this, armed](const Touch&) {
        *armed = closable_;
        return true;
    };
    // Once strayed, a touch stays disarmed even if the finger comes back.
    listener->moved = [armed](const Touch& touch) { *armed = *armed && !hasStrayed(touch); };
    listener->ended = [this, armed](const Touch&) {
        if (std::exchange(*armed, false)) removeFromParent();
    };
    return true;
}

void UnlockHeroesLayer::showView() {
    GameController::getInstance()->lockView(false, false);
    locked_ = true;
    Skeleton* animation = place(this, Skeleton::create(kAnimation), windowCentre());
    // Without its animation the screen shows the race at once, rather than keep the game locked.
    if (animation->setAnimation(0, "before", false) <= 0) {
        reveal(animation->getPosition());
        return finish();
    }
    SoundController::PlaySoundWithType(kCheerSound);
    // The track number tells which clip has ended: 0 brings the reveal, 1 the idle loop. The loop
    // itself runs on track 2, which matches no branch, so its repeats do nothing.
    animation->setCompleteListener([this, animation](const ClipEvent& event) {
        if (event.track == 0) {
            SoundController::PlaySoundWithType(kRevealSound);
            reveal(animation->getPosition());
            if (animation->setAnimation(1, "after", false) <= 0) finish();
        } else if (event.track == 1) {
            animation->setAnimation(2, "after_idle", true);
            finish();
        }
    });
}

void UnlockHeroesLayer::reveal(Vec2 at) {
    if (!race_) return;
    Hero* figure = createRaceFigure(1.2f, race_);
    figure->initSide(true, false);
    figure->refreshModelForCreate(kStandardFace.eye, kStandardFace.mouth, kStandardFace.helm);
    place(this, figure, at + Vec2{-8, 70});
    place(this, titleLabel(MammoxBarManager::getInstance()->getRaceNameByData(race_), 0.8f, kNameColour),
          at + Vec2{0, -37});
}

void UnlockHeroesLayer::finish() {
    closable_ = true;
    // The exchange clears the flag along with the unlocking, so the destructor does not release
    // the same lock a second time.
    if (std::exchange(locked_, false)) GameController::getInstance()->unLockView();
}
