/*
 * Supplies the two concrete gift panels, each of which is mostly a `GiftLook` handed to the shared
 * base. create() constructs first and calls init() afterwards, because init() calls the virtual
 * title() and addProgress(), which resolve to these classes only once construction is done.
 */
#include "Layer/store/NewFirstPayLayer.h"
#include "Layer/store/RefillGiftPackLayer.h"
#include "foundation/Text.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

// The two gifts

NewFirstPayLayer* NewFirstPayLayer::create() {
    auto* screen = make<NewFirstPayLayer>();
    return screen->init() ? screen : nullptr;
}

// The gift counts as earned while both flags read false; the base passes true to the setter once
// the goods are granted.
NewFirstPayLayer::NewFirstPayLayer()
    : PurchaseGiftLayer({IapShopDataManage::FirstPurchase,
                         "ui_first_gift.png",
                         "effect_shouchong_juese",
                         521183,
                         {23, 306},
                         IAP_FRIST_PAY_SENT_REWARD,
                         [] { return !GameController::getIsGivenIsFirstPay() && !GameController::getIsFirstPay(); },
                         &GameController::setIsGivenIsFirstPay}) {}

std::string NewFirstPayLayer::title() const { return localText(521184); }

RefillGiftPackLayer* RefillGiftPackLayer::create() {
    auto* screen = make<RefillGiftPackLayer>();
    return screen->init() ? screen : nullptr;
}

// Threshold and currency sign are read once here, so the title and the progress line agree while
// the panel is open.
RefillGiftPackLayer::RefillGiftPackLayer()
    : PurchaseGiftLayer({IapShopDataManage::CumulativeRecharge,
                         "ui_first_gift_02.png",
                         "effect_xuchong_cat",
                         560029,
                         {23, 275},
                         IAP_REFILL_GIFT_PACK,
                         [] { return IapShopDataManage::getInstance()->canReceiveRefillGiftPack(); },
                         &GameController::setIsRefillGiftPack}),
      threshold_(IapShopDataManage::getInstance()->getReceiveAmount()),
      sign_(GameController::getCurrentLanguage() == LANGUAGE_CHINESE ? "￥" : "$") {}

std::string RefillGiftPackLayer::title() const { return localText(560028, fmt::format("{}{}", sign_, threshold_)); }

void RefillGiftPackLayer::addProgress() {
    constexpr Color kLight{255, 240, 251}, kShort{255, 20, 20};
    const int amount = GameController::getRechargeCumulativeAmount();
    Sprite* plate = place(background, sprite("ui_first_bg_02.png"), {334, 51});
    const float w = widthOf(plate), h = heightOf(plate);
    // The caption ends 2 units left of the plate's middle and the figures start 2 units right of
    // it, so longer text grows outwards. With the dollar sign, a total of 30 against 50 reads
    // $30/50 in red; from 50 on it is light.
    place(plate, textLabel(localText(560030), 0.7f, kLight), {w / 2 - 2, h / 2}, {1, 0.5f});
    place(plate,
          textLabel(fmt::format("{}{}/{}", sign_, amount, threshold_), 0.7f, amount < threshold_ ? kShort : kLight),
          {w / 2 + 2, h / 2}, {0, 0.5f});
}
