/*
 * Draws the store card of a server gift package and opens its detail popup on a tap. init reads
 * the package once to draw name, picture, purchases left, count-down and price; the tap reads it
 * again, so that the popup and the purchase work on the state at that moment. The seconds left are
 * worked out once from the network time and then counted down by a tick each second.
 */
#include "Layer/common/StyledLabel.h"
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kChineseLanguage = 1, kGerman = 5, kRussian = 8;

}  // namespace

IapWebGiftPackageLayerCell* IapWebGiftPackageLayerCell::create(std::shared_ptr<GiftPackageData> pack,
                                                               std::function<void()> onCredited) {
    auto* cell = make<IapWebGiftPackageLayerCell>();
    cell->init(std::move(pack));
    // May be set after init, because the tap handler reads it when the tap comes, not when it is
    // installed.
    cell->onCredited = std::move(onCredited);
    return cell;
}

// The key has to match the one init schedules with; the tick holds a bare pointer to this card.
IapWebGiftPackageLayerCell::~IapWebGiftPackageLayerCell() { unschedule("updateTimeLabel"); }

bool IapWebGiftPackageLayerCell::init(std::shared_ptr<GiftPackageData> from) {
    if (!from) return false;
    pack = std::move(from);
    packageId = pack->id;
    // atoll gives 0 for an empty text, and the card then gets neither a count-down nor a tick.
    const long long endTime = std::atoll(pack->endTime.c_str());
    const store::StorePack description = store::StorePack::fromServer(pack);
    drawnUntold = description.leftUntold();
    if (drawnUntold) tellSaveHeld();

    background = sprite("ui_iapshop_paper_1.png");
    setContentSize(background->getContentSize());
    setAnchorPoint(anchor::kCentre);
    placeCentred(this, background);

    if (!pack->name.empty()) {
        Label* title = styledLabel(pack->name.front());
        place(background, title, {widthOf(background) / 2, 238}, anchor::kCentre);
        // Leaves 12 free on either side of the centred title.
        shrinkToWidth(title, widthOf(background) - 24);
    }
    if (SpriteFrameCache::find(pack->icon))
        packIcon = placeCentred(background, Sprite::createWithFrameName(pack->icon));
    const bool chinese = GameController::getCurrentLanguage() == kChineseLanguage;
    // No label comes back when there is nothing to tell about the purchases left, and the line is
    // then left out.
    if (Label* left = store::purchasesLeftLabel(description))
        place(background, left, {widthOf(background) / 2, chinese ? 205.0f : 190.0f});
    if (endTime > 0) {
        // Has to be set before the label is made, whose text is built from it. An end at 5000 with
        // the time at 4400 gives 600.
        secondsLeft = static_cast<int>(endTime - DataController::getNetworkTime());
        const int language = GameController::getCurrentLanguage();
        const float scale = language == kGerman || language == kRussian ? 0.5f : 0.6f;
        countdownLabel = place(background, textLabel(transformationTimeString(), scale, store::kWarningRed),
                               {widthOf(background) / 2, 85}, anchor::kCentre);
        schedule("updateTimeLabel", 1.0f, [this](float seconds) { updateTimeLabel(seconds); });
    }
    Node* priceHolder = place(background, scaled(Node::create(), 0.8f), {widthOf(background) / 2, 47});
    // Neither on sale nor sold out while the save has not told its purchases.
    if (!drawnUntold) store::fillPriceRow(priceHolder, description, description.onSale());

    listenForTouches({packIcon, 1.1f, 1}, [this] {
        SoundController::PlaySoundWithType(kTapSound);
        const store::StorePack now = store::StorePack::fromServer(pack);
        // The inner function keeps its own copies of the pack, the callback and the steps, so the
        // buy button pays for the pack as it was read at this tap.
        openPackPopup(
            now, [now, paid = onCredited, steps = store::stepsOf(this, now)] { store::buyPack(now, paid, steps); });
    });
    return true;
}

// The package id goes along so that listeners can tell which package was rewarded.
void IapWebGiftPackageLayerCell::sentReward() { events::postValue("IAP_WEB_PACKAGE_SENT_REWARD", packageId); }

void IapWebGiftPackageLayerCell::switchIapKey() {
    // Other kinds of sale do not go to payFor.
    if (pack && pack->soldtype == "direct") store::payFor(packageId);
}

void IapWebGiftPackageLayerCell::updateTimeLabel(float) { store::tickCardCountdown(secondsLeft, countdownLabel); }

std::string IapWebGiftPackageLayerCell::transformationTimeString() const {
    return store::cardCountdownText(secondsLeft);
}
