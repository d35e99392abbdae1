/*
 * Moves a hero and his name round a ring by turning this node, which stands at the ring's centre
 * while they are placed at a fixed distance from it. startWalk and stopWalk take turns, each
 * scheduling the other with a one-shot timer. threadUpdateAI runs every frame and turns the node
 * by speed times direction, so a direction of 0 is what makes him stand. A touch becomes a tap
 * only if it starts on the figure and neither strays nor is cancelled before it ends.
 */
#include "Layer/common/HeroUserNode.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Events.h"
#include "engine/text/Label.h"
#include "foundation/Screens.h"
#include "net/GamePlayer.h"
#include "roles/TownView.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kSkeletonScale = 1.2f;
constexpr float kStreetRadius = 600;
constexpr float kLaneWidth = 10;
constexpr float kNameSize = 18;
constexpr float kNameWidth = 148;
constexpr float kNameAbove = 130;
constexpr int kStartAngles = 19;
constexpr float kAngleStep = 20;
constexpr std::uint32_t kRestFirstPercent = 30;
constexpr std::uint32_t kLongestRest = 50;
constexpr int kSleepFrom = 40;
constexpr float kTapMoves = 5;
constexpr float kTapHalfWidth = 50;
constexpr float kTapHeight = 160;

constexpr int kDetailZ = 999;

constexpr char kStartWalkKey[] = "startWalk";
constexpr char kStopWalkKey[] = "stopWalk";

/// A uniform value in [0, 1) from one 32-bit draw.
double unitDraw() { return random::next() * 0x1p-32; }

int restSeconds() { return static_cast<int>(random::next() % kLongestRest) + 1; }

// Rests last 1 to 50 whole seconds, and those of 40 or more are slept through: 11 lengths out of
// 50.
void restPose(Hero* avatar, int seconds) { seconds >= kSleepFrom ? avatar->townNpcSleep() : avatar->townNpcIdle(); }

// startWalk draws speeds from 0.05 up to 0.2, so Fast means above 0.15. A speed under 0.05 would
// also fall through to Fast.
NPC_MOVE_TYPE gaitOf(float speed) {
    if (speed >= 0.05f && speed <= 0.1f) return NPC_MOVE_TYPE::Slow;
    if (speed > 0.1f && speed <= 0.15f) return NPC_MOVE_TYPE::Normal;
    return NPC_MOVE_TYPE::Fast;
}

}  // namespace

HeroUserNode* HeroUserNode::createWithData(GamePlayer* player) {
    auto* node = make<HeroUserNode>();
    return node->myInit(player) ? node : nullptr;
}

bool HeroUserNode::myInit(GamePlayer* player) {
    player_ = player;
    avatar_ = Hero::create(kSkeletonScale, nullptr);
    avatar_->initSide(false, true);
    // Without a player the avatar keeps the look it was created with, the name is empty and
    // touches are refused.
    if (player) {
        avatar_->refreshModel(player->getModelEye(), player->getModelMouth(), player->getModelHelm(),
                              player->getHelmetVisible());
        avatar_->refreshAllEquipShow(player->getEquipmentDatas());
    }
    // Lanes -8 to -2 lie inside the radius and 2 to 7 outside, which puts him 520 to 580 or 620 to
    // 670 from the centre and leaves the middle of the street free.
    const int lane = random::between(0, 1) == 1 ? random::between(2, 7) : random::between(-8, -2);
    avatar_->setPosition({0, kStreetRadius + kLaneWidth * static_cast<float>(lane)});
    addChild(avatar_);

    const std::string name = player ? player->getNickName() : std::string();
    // This label only measures the height of one line; the one that is shown needs it for its
    // fixed box.
    const float height = Label::createWithSystemFont(name, Label::kDefaultFont, kNameSize)->getContentSize().height;
    Label* label =
        Label::createWithSystemFont(name, Label::kDefaultFont, kNameSize, {kNameWidth, height}, HAlign::Center);
    addChild(label, avatar_->getZOrder() + 1);
    label->setPosition(avatar_->getPosition() + Vec2{0, kNameAbove});

    // A draw of 0 to 18 in steps of 20 degrees, so from 0 to 360.
    setRotation(static_cast<float>(random::next() % kStartAngles) * kAngleStep);
    schedule("threadUpdateAI", 0, [this](float seconds) { threadUpdateAI(seconds); });
    if (random::next() % 100 < kRestFirstPercent) {
        // The member starts at 1, so without this he would glide round the ring in his resting
        // pose.
        walkDirection_ = 0;
        const int seconds = restSeconds();
        scheduleOnce(kStartWalkKey, static_cast<float>(seconds), [this](float elapsed) { startWalk(elapsed); });
        restPose(avatar_, seconds);
    } else {
        startWalk(0);
    }

    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

float HeroUserNode::getFigureY() const { return avatar_ ? avatar_->getPositionY() : 0; }

void HeroUserNode::startWalk(float) {
    walkDirection_ = random::next() % 100 >= 50 ? -1 : 1;
    walkSpeed_ = static_cast<float>(unitDraw() * 0.15 + 0.05);
    avatar_->townNpcMove(gaitOf(walkSpeed_));
    avatar_->changeDirection(walkDirection_ == -1 ? Direction::Left : Direction::Right);
    // Walks for 8 to 35 seconds.
    scheduleOnce(kStopWalkKey, static_cast<float>(unitDraw() * 27 + 8), [this](float elapsed) { stopWalk(elapsed); });
}

void HeroUserNode::stopWalk(float) {
    walkDirection_ = 0;
    const int seconds = restSeconds();
    scheduleOnce(kStartWalkKey, static_cast<float>(seconds), [this](float elapsed) { startWalk(elapsed); });
    restPose(avatar_, seconds);
}

// The turn is by frames, not by time: the host runs at a steady 60 a second.
void HeroUserNode::threadUpdateAI(float) {
    // At a speed of 0.1 and 60 frames a second this is 6 degrees a second, or a full round in a
    // minute.
    setRotation(getRotation() + walkSpeed_ * static_cast<float>(walkDirection_));
}

bool HeroUserNode::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    // Cleared at the start of each touch, since cancelTap or an earlier drag may have left it set.
    touchMoved_ = false;
    if (!avatar_ || !player_) return false;
    const Vec2 at = avatar_->getParent()->convertToWorldSpace(avatar_->getPosition());
    // The box keeps to the world's axes however far the ring has turned: 50 points to either side
    // of the avatar's position and 160 up from it.
    return Rect{at.x - kTapHalfWidth, at.y, 2 * kTapHalfWidth, kTapHeight}.contains(touch.location);
}

void HeroUserNode::onTouchMoved(const Touch& touch) {
    // Each axis is measured by itself, so a shift of 4 by 4 is still a tap and one of 6 by 0 is
    // not. Coming back does not undo it.
    if (std::abs(touch.location.x - touchStart_.x) > kTapMoves ||
        std::abs(touch.location.y - touchStart_.y) > kTapMoves)
        touchMoved_ = true;
}

void HeroUserNode::onTouchEnded(const Touch&) {
    if (touchMoved_ || !avatar_ || !player_ || !isVisible()) return;
    townView().cancelTaps();
    screens().openPlayerDetail(player_, townView().screenNode(), kDetailZ);
}
