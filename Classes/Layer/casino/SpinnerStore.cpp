/*
 * Connects the wheel's screen with what DailyWheel reads and saves. initRewardData fills the areas
 * and goods that the screen draws, and takeOwedPrize turns the outcome of a hand-over into
 * _prizeWaits and _pendingGoods.
 */
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/TipsLayer.h"
#include "data/GoodsData.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"

namespace {

constexpr char kPrizeRetry[] = "prize retry";

}  // namespace

bool SpinnerLayer::initRewardData() {
    WheelDay day = DailyWheel::today(DataController::getNetworkTime());
    // The wheel stays as it was drawn; the player has been told.
    _dayRead = day.readable;
    if (!day.readable) return false;
    if (!day.saved) tellRefused(day.saved);
    _areaKinds = std::move(day.areaKinds);
    _rewardGoods = std::move(day.goods);
    // A new wheel that could not be saved is still shown, but does not count as built.
    return day.built && day.saved;
}

GoodsData* SpinnerLayer::rewardGoods(int kind) const {
    const auto found = _rewardGoods.find(kind);
    return found == _rewardGoods.end() ? nullptr : found->second.get();
}

bool SpinnerLayer::takeOwedPrize(bool quietly) {
    const SpinPrize prize = DailyWheel::handOver(quietly);
    if (prize.outcome == SpinPrize::NotSaved) tellNotSaved();
    if (prize.outcome == SpinPrize::Held) tellSaveHeld();
    _prizeWaits = prize.outcome == SpinPrize::NotSaved || prize.outcome == SpinPrize::Held ||
                  prize.outcome == SpinPrize::Unreadable;
    // One timer is enough: it stays scheduled and does nothing while no prize waits or the wheel
    // is turning.
    if (prize.outcome == SpinPrize::Unreadable && !isScheduled(kPrizeRetry))
        schedule(kPrizeRetry, 1, [this](float) {
            if (_prizeWaits && !_isRotating) handOverPrize(true);
        });
    // Any outcome but NeedsRoom clears the goods, so the bag question is not asked again for them.
    _pendingGoods = prize.outcome == SpinPrize::NeedsRoom ? prize.goods : nullptr;
    return prize.outcome != SpinPrize::Unreadable;
}
