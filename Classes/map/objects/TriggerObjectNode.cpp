/*
 * Runs one floor trap from arming through firing to clean-up. trigger() decides whether it can go
 * off, then fires at once or loops a warning for triggerDelay first; the end of the trigger clip
 * leads to finishFiring, which rearms a repeating trap or removes a spent one. setData has to come
 * before setVec, because position and depth are applied only once a skeleton exists. The blast
 * hangs on the map layer, not on the trap, so its place, depth and removal are handled separately.
 */
#include "map/objects/TriggerObjectNode.h"

#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "managers/run/GameLogic.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

enum Track { kIdleTrack, kTriggerTrack, kWarningTrack };

constexpr const char* kStandingIdles[] = {"idle1", "idle2", "idle3", "idle4"};

constexpr std::pair<TriggerObjectType, int> kSoundsByType[] = {
    {1, 114},  {2, 115},  {4, 116},  {6, 117},  {7, 118},  {11, 119}, {12, 120}, {14, 121}, {15, 122}, {19, 158},
    {20, 157}, {21, 167}, {23, 168}, {25, 174}, {26, 175}, {27, 181}, {29, 182}, {30, 191}, {31, 192},
};

bool exceedsOneCell(Size range) { return range.width > 1 || range.height > 1; }

}  // namespace

TriggerObjectNode* TriggerObjectNode::create(TriggerObjectData* data) {
    auto* trap = make<TriggerObjectNode>();
    trap->setData(data);
    return trap;
}

void TriggerObjectNode::setData(TriggerObjectData* data) {
    data_ = data;
    // An area owner gets no skeleton here, so setVec merely stores its cell and trigger returns
    // false.
    if (data->isAreaOwner) return;
    idleClip_ = data->onGround ? "idle" : kStandingIdles[XqUtils::getRandomInt(0, 3)];
    setUpSprites();
}

void TriggerObjectNode::setUpSprites() {
    if (data_->skin.empty()) return;
    discard(skeleton_);
    skeleton_ = place(this, loopingSkeleton(data_->skin, idleClip_), {});
    skeleton_->setCompleteListener([this](const ClipEvent& event) {
        // The idle and warning clips loop on their own tracks, and their completions must not end
        // a firing.
        if (event.track == kTriggerTrack) finishFiring();
    });
    if (exceedsOneCell(data_->triggerRange)) effect_ = Skeleton::create(data_->skin);
}

void TriggerObjectNode::setVec(Vec2 coord) {
    coordinate_ = coord;
    if (!skeleton_) return;
    const MapManager* map = MapManager::getInstance();
    setPosition(map->convertCoordToPosition(coord) + data_->skinOffset);
    const int standingDepth = depthOnMap(getPositionY() - map->mapData->tileHeight * 0.5f);
    setZOrder(data_->onGround ? MapLayer::kGroundZOrder : standingDepth);
    if (!effect_) return;
    effect_->setPosition(getPosition());
    // The blast of a trap that lies on the ground is still sorted by standing depth.
    effect_->setZOrder(standingDepth);
}

bool TriggerObjectNode::trigger() {
    // A repeating trap may go off again in mid-clip, while a one-shot trap has to be Armed still.
    if (!skeleton_ || !data_->trigger || (!data_->repeat && state_ != State::Armed)) return false;
    // Firing and leaving the floor state may drop the last other reference, yet data_ is read
    // afterwards for the sound.
    const RefPtr<TriggerObjectNode> keep = this;
    skeleton_->clearTrack(data_->repeat ? kTriggerTrack : kIdleTrack);
    if (data_->triggerDelay > 0) {
        warn();
    } else {
        fire();
        if (!data_->repeat) leaveFloorState();
    }
    playTriggerSound();
    return true;
}

void TriggerObjectNode::warn() {
    state_ = State::Warning;
    skeleton_->setAnimation(kWarningTrack, "warning", true);
    runAction(act::after(data_->triggerDelay, [this] {
        skeleton_->clearTrack(kWarningTrack);
        fire();
        leaveFloorState();
    }));
}

void TriggerObjectNode::fire() {
    state_ = State::Fired;
    if (MapLayer* view = floorView().mapLayer(); view && effect_) {
        // A repeating trap can fire while its last blast is still attached, and a node must not be
        // added twice.
        if (!effect_->getParent()) view->addChild(effect_);
        effect_->setAnimation(kTriggerTrack, "trigger_effect", false);
    }
    skeleton_->setAnimation(kTriggerTrack, "trigger", false);
    if (exceedsOneCell(data_->damageRange)) rangeDamageCheck();
}

void TriggerObjectNode::leaveFloorState() {
    MapManager::getInstance()->cleanTriggerObject(coordinate_, data_->type, true);
}

void TriggerObjectNode::finishFiring() {
    if (effect_) effect_->removeFromParent();
    if (data_->repeat) {
        skeleton_->setAnimation(kIdleTrack, idleClip_, true);
        state_ = State::Armed;
    } else {
        GameLogic::getInstance()->removeTriggerObject(this, true, true);
    }
}

void TriggerObjectNode::onExit() {
    if (effect_) effect_->removeFromParent();
    FloorFigure::onExit();
}

void TriggerObjectNode::rangeDamageCheck() {
    Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero || !hero->getParent()) return;
    const Cell span = Vec2{data_->damageRange.width, data_->damageRange.height};
    // Shifts the hero's offset so that the area starts at 0: a width of 3 covers offsets -1 to 1,
    // a width of 2 covers -1 and 0.
    const Vec2 fromCorner = hero->getVec() - coordinate_ + Vec2{span.x / 2, span.y / 2};
    if (fromCorner.x < 0 || fromCorner.x >= span.x || fromCorner.y < 0 || fromCorner.y >= span.y) return;
    hero->beAttack(static_cast<int>(data_->value1), kNoDamage, ATTACK_TYPE::Effect, ATTACK_TYPE_LITTLE::None, false);
}

void TriggerObjectNode::playTriggerSound() {
    // A type without an entry stays silent: type 4 plays sound 116, type 3 nothing.
    for (const auto& [type, sound] : kSoundsByType)
        if (type == data_->type) SoundController::PlaySoundWithType(sound);
}
