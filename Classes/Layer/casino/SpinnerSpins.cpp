/*
 * Runs one spin of the wheel from the player's finger to the prize. Touches drag the wheel and
 * measure the swipe; a quick enough one makes startSpin draw the result first and only then turn
 * the wheel to the area drawn. When the turning ends, getReward shows the result and hands over
 * the prize, and a later touch dismisses it. Three fields decide what a touch may do: _isRotating,
 * _blockCover and _resultSkeleton. _prizeWaits and _pendingGoods carry a prize not yet handed
 * over, which getResult settles before it lets another spin start.
 */
#include <cmath>

#include "Layer/casino/LampLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Random.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "platform/UPManager.h"
#include "roles/TownView.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRewardSound = 148, kTickSound = 147;
constexpr float kSpinSeconds = 6;
/// A swipe must turn the wheel further than this between its last two moves.
constexpr float kLeastSwipe = 6;
constexpr float kTickDegrees = 54;
// A touch that ends nearer than this to its start is a tap, which may close the screen.
constexpr float kTapDistance = 10;

}  // namespace

// Answers the degrees from the first point to the second as seen from the centre. With y upwards,
// angles grow clockwise from the right: a point straight below is at 90, one straight above at
// 270. The difference lies between -360 and 360 and jumps by 360 where a point crosses the line to
// the right of the centre, which onTouchMoved has to undo. A point on the centre would divide by
// zero.
double SpinnerLayer::getAngle(double cx, double cy, double x1, double y1, double x2, double y2) {
    const auto angleOf = [cx, cy](double x, double y) {
        const double a = std::acos((x - cx) / std::hypot(x - cx, y - cy)) * 180 / 3.14159;
        return y - cy > 0 ? 360 - a : a;
    };
    return angleOf(x2, y2) - angleOf(x1, y1);
}

bool SpinnerLayer::onTouchBegan(const Touch& touch) {
    // Kept even while the wheel turns or is covered, since onTouchEnded measures the tap from it.
    _touchStart = touch.location;
    if (_isRotating || _blockCover) return true;
    _spinSpeed = 20;
    _direction = 0;
    _swipeSpeed = 0;
    _startRotation = _targetAngle = _dragAngle = _wheelNode->getRotation();
    // 999 lies outside the range of getAngle, so it marks that no move has come yet.
    _lastDragAngle = 999;
    return true;
}

void SpinnerLayer::onTouchMoved(const Touch& touch) {
    if (_isRotating || _blockCover) return;
    // The drag counts only if it began on the wheel; it may then leave the rim.
    if (_touchStart.distance(_wheelCenter) > heightOf(_rimSprite) / 2) return;
    // A point on the very centre has no angle.
    if (touch.location.distance(_wheelCenter) == 0 || _touchStart.distance(_wheelCenter) == 0) return;
    const float drag = static_cast<float>(
        getAngle(_wheelCenter.x, _wheelCenter.y, _touchStart.x, _touchStart.y, touch.location.x, touch.location.y));
    _dragAngle = drag;
    if (_lastDragAngle == 999) _lastDragAngle = drag;

    const float rotation = _startRotation + drag;
    const int whole = static_cast<int>(rotation);
    // Brings the rotation within one turn but keeps its fraction: 725.5 becomes 0.5 + 725 % 360 =
    // 5.5.
    _wheelNode->setRotation(rotation - static_cast<float>(whole) + static_cast<float>(whole % 360));

    const float turn = _dragAngle - _lastDragAngle;
    // Between two moves a turn above 300 degrees is taken for the jump of getAngle, not for a real
    // swipe. With a start at 10 degrees, going from 5 to 355 changes the drag from -5 to 345: the
    // turn reads 350, so the speed is 10 and the direction -1.
    if (std::abs(turn) <= 300) {
        // The speed is that of the last move alone, so a finger that rests before lifting starts
        // no spin.
        _swipeSpeed = std::abs(turn);
        if (turn > 0) _direction = 1;
        if (turn < 0) _direction = -1;
    } else {
        _swipeSpeed = std::abs(360 - std::abs(turn));
        _direction = _lastDragAngle < _dragAngle ? -1 : 1;
    }
    _lastDragAngle = _dragAngle;
}

void SpinnerLayer::onTouchEnded(const Touch& touch) {
    if (_isRotating) return;
    const Vec2 at = _bgSprite->getPosition();
    const Size size = _bgSprite->getContentSize();
    // The area that does not close the screen: the background's box with its lower edge 15 further
    // down and its upper edge 75 lower.
    const Rect closeBox{at.x - size.width / 2, at.y - size.height / 2 - 15, size.width, size.height - 60};
    if (!closeBox.contains(touch.location) && touch.location.distance(_touchStart) < kTapDistance) {
        removeFromParent();
        return;
    }
    if (!_blockCover && _direction != 0 && _swipeSpeed > kLeastSwipe) return startSpin();
    if (_resultSkeleton) dismissResult();
}

void SpinnerLayer::startSpin() {
    // The draw comes before any movement, and the animation only leads to it. An answer below 1
    // leaves the wheel where the drag left it.
    _resultArea = getResult();
    if (_resultArea < 1) return;
    runAction(act::after(0.05f, [this] { _lampLayer->spinnerEveryTurn(); }));
    // The spin is counted with its prize, which getReward hands over later, so 0 here still means
    // that none was counted before this one.
    if (getSpinnerTimes() == 0) UMengUtil::userOperation(USER_OPERATION_KEY::FreeSpin);
    _spinSpeed = std::clamp(_swipeSpeed / 1.5f, 14.f, 23.f);
    const int jitter = static_cast<int>(random::next() % 33);
    _targetAngle = DailyWheel::targetAngle(_direction, _resultArea, jitter);
    _isRotating = true;
    // Whole turns do not change where the wheel stops, only how fast it seems. A swipe of 12 gives
    // 8, raised to 14, so one extra turn and 1440 degrees; a swipe of 30 gives 20, so two and
    // 1800.
    const int extraTurns = static_cast<int>(_spinSpeed / 10);
    const float end = _targetAngle + static_cast<float>((1080 + 360 * extraTurns) * _direction);
    _wheelNode->runAction(act::sequence({act::easeExponentialOut(act::rotateTo(kSpinSeconds, end)), act::call([this] {
                                             getReward();
                                             showCantRotateBg();
                                             // Cleared after the prize is handled, so that the
                                             // retry of takeOwedPrize stays out until then, and
                                             // before the waiting time answer is passed on, since
                                             // an answer that comes during a turn is put off.
                                             _isRotating = false;
                                             if (std::exchange(_timeAnswerWaiting, false))
                                                 httpRequestTimeServerCallback(_timeAnswerOk);
                                         })}));
}

void SpinnerLayer::dismissResult() {
    if (_prizeWaits) handOverPrize(true);
    discard(_resultSkeleton);
    enableButtonsAfterResult();
    // Areas count from 1 and blocks from 0: area 3 is _blocks[2]. Winning another spin takes the
    // cover off again.
    if (_resultArea >= 1 && _resultArea <= static_cast<int>(_blocks.size()) &&
        _blocks[_resultArea - 1]->getTag() == REWARD_AGAIN) {
        dismissCantRotateBg();
        showAgainMenu(0, false);
    }
    _lampLayer->spinnerDrawResultLater();
}

void SpinnerLayer::enableButtonsAfterResult() {
    if (_againItem) _againItem->setEnabled(true);
    if (_videoItem) _videoItem->setEnabled(true);
    if (_videoMenu) _videoMenu->setVisible(UPManager::getInstance()->isReady(AdEventType::SpinWheel));
    _inspection = GameController::getIsInspection();
    // Comes last because it overrides the lines above: once the tenth spin is counted in
    // inspection mode, both ways to a further spin are shut.
    if (_inspection && getSpinnerTimes() >= kInspectionSpins) {
        if (_againItem) _againItem->setEnabled(false);
        if (_videoItem) _videoItem->setEnabled(false);
        if (_videoMenu) _videoMenu->setVisible(false);
    }
}

// Answers the area drawn, or 0 when no spin may start.
int SpinnerLayer::getResult() {
    // A spin would owe a prize of its own in place of the one still owed, so that one goes first.
    if (_prizeWaits) {
        handOverPrize();
        if (_prizeWaits || _pendingGoods) return 0;
    }
    const SpinDraw draw = DailyWheel::spin();
    switch (draw.outcome) {
        case SpinDraw::Drawn: return draw.area;
        case SpinDraw::NotSaved: tellNotSaved(); break;
        case SpinDraw::Held: tellSaveHeld(); break;
        // The player has been told; the wheel stays as the save last showed it, its spin unused.
        case SpinDraw::Unreadable: break;
        // The wheel was shown spinnable without a spin in the save: it is covered as the save has it.
        case SpinDraw::NoSpin: refreshButtons(); break;
    }
    return 0;
}

void SpinnerLayer::getReward() {
    if (_resultArea >= 1 && _resultArea <= static_cast<int>(_blocks.size())) {
        Node* view = createRewardView(_blocks[_resultArea - 1]->getTag());
        SoundController::PlaySoundWithType(kRewardSound);
        discard(_resultSkeleton);
        _resultSkeleton = place(this, Skeleton::create(kResultSkeleton, kResultAtlas), _bgSprite->getPosition(), 999);
        _resultSkeleton->setAnimation(0, "show", false);
        _resultSkeleton->addAnimation(1, "loop", true);
        if (Node* slot = _resultSkeleton->getSlotNode("item")) slot->addChild(view);
    }
    // The spin is counted with its prize, also one outside the wheel's areas, which gives nothing. The prize shown won
    // is the player's: while the save cannot be read just now it is handed over as soon as it can.
    handOverPrize(true);
}

void SpinnerLayer::checkGoodsIfBagFull() {
    if (_pendingGoods) handOverPrize();
}

void SpinnerLayer::handOverPrize(bool quietly) {
    takeOwedPrize(quietly);
    if (_pendingGoods) offerRoom();
}

// Making room opens the bag, and closing it comes back through closeBagCallback to another
// hand-over, so the question returns until the goods fit or are let go.
void SpinnerLayer::offerRoom() {
    TipsLayer::createProductShotFull(GoodsList{_pendingGoods}, 0, 0,
                                     whileAlive(this,
                                                [this] {
                                                    if (Node* town = townView().screenNode())
                                                        screens().openBag(this, zorder::kScreen, town);
                                                }),
                                     whileAlive(this,
                                                [this] {
                                                    if (_resultSkeleton) {
                                                        discard(_resultSkeleton);
                                                        enableButtonsAfterResult();
                                                    }
                                                    tellRefused(DailyWheel::letGo());
                                                    // Without this, the next closing of the bag would
                                                    // try to hand over the goods just let go.
                                                    _pendingGoods = nullptr;
                                                }))
        ->show();
}

void SpinnerLayer::closeBagCallback() {
    townView().bagClosed();
    checkGoodsIfBagFull();
}

// Ticks once the wheel stands more than 54 degrees from where it last ticked: after a tick at 0, a
// rotation of 57 ticks, and the next must pass 111.
void SpinnerLayer::updateRotationSound(float) {
    if (!_wheelNode || std::abs(_wheelNode->getRotation() - _lastSoundRotation) <= kTickDegrees) return;
    SoundController::PlaySoundWithType(kTickSound);
    _lastSoundRotation = _wheelNode->getRotation();
}
