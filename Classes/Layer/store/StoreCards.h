#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "managers/store/StorePack.h"

namespace engine {
class Label;
class Skeleton;
class Sprite;
}  // namespace engine

/// What the store's cards share in answering touches. A touch is the card's only where the card lies, inside the
/// list's window; its picture grows while it is pressed, and a tap runs the card's action. Touches go on to the list
/// behind, so that a drag scrolls it and is no tap.
class StoreCard : public engine::Node {
public:
    /// Takes a touch on the card inside the list's window, while the card is open to touches.
    bool onTouchBegan(const engine::Touch& touch);
    /// A finger that strays from where it came down is scrolling the list, not tapping.
    void onTouchMoved(const engine::Touch& touch);
    /// The picture goes back; a tap runs the card's action.
    void onTouchEnded(const engine::Touch& touch);

    /// Drawn while the save could not be read just now and had not told a value that the card stands on since the
    /// game started: what stands on it is left out, and the store draws the card again once the save tells it.
    bool drawnUntold = false;

protected:
    /// How the card looks while pressed: the picture that grows, none for no change, and its two scales.
    struct PressLook {
        engine::Node* grows = nullptr;
        float pressedScale = 1.1f;
        float restScale = 1;
    };
    /// Hands the card's touches to its handlers; `open`, when given, says whether it takes a touch at all.
    void listenForTouches(PressLook look, std::function<void()> tapped, std::function<bool()> open = {});

    bool pressed = false;
    engine::Vec2 touchStart;

private:
    PressLook look;
    std::function<void()> tapped;
    std::function<bool()> open;
};

/// A coupon tier of the store: a tap buys the tier's coupons for money.
class IapShopLayerCell : public StoreCard {
public:
    static IapShopLayerCell* create(int tier, bool flag, std::function<void()> onCredited);
    bool init(int tier, bool);
    /// Draws the price and the first-purchase badge; `index` is the tier less one, `row` the card's row in the grid.
    void numberSet(int index, int row);
    void switchIapKey(int tier);

    /// Set until the store has heard the price tiers.
    bool locked = true;

private:
    struct Tier {
        int price;
        int coupons;
        int bonus;
    };
    void addTouchEvent();

    int tierNumber = 0;
    std::string currencySymbol;
    Tier tierTable[8] = {};
    std::function<void()> onCredited;
    engine::Sprite* background = nullptr;
    engine::Sprite* tierIcon = nullptr;
};

/// A coupon-to-diamond exchange of the store: a tap spends server-held coupons for diamonds.
class IapCrystalCell : public StoreCard {
public:
    static IapCrystalCell* create(int type);
    bool init(int type);

private:
    void addTouchEvent();
    void exchange();

    int exchangeType = 0;
    int couponCost = 50;
    int diamondAmount = 250;
    int bonusAmount = 0;
    engine::Sprite* background = nullptr;
    engine::Skeleton* crystal = nullptr;
};

/// A gift pack that the server offers: a tap opens its popup, whose buy button buys it.
class IapWebGiftPackageLayerCell : public StoreCard {
public:
    static IapWebGiftPackageLayerCell* create(std::shared_ptr<GiftPackageData> pack, std::function<void()> onCredited);
    bool init(std::shared_ptr<GiftPackageData> pack);
    ~IapWebGiftPackageLayerCell() override;
    void updateTimeLabel(float);
    std::string transformationTimeString() const;
    /// Tells the store that the pack's goods are due, which it answers by giving them.
    void sentReward();
    /// A pack sold for money directly is bought on the platform, with the overlay that follows it; any other buys
    /// nothing there.
    void switchIapKey();

private:
    std::shared_ptr<GiftPackageData> pack;
    int packageId = 0;
    int secondsLeft = 0;
    std::function<void()> onCredited;
    engine::Sprite* background = nullptr;
    engine::Sprite* packIcon = nullptr;
    engine::Label* countdownLabel = nullptr;
};

/// A gift pack of the store's own table: a tap opens its popup, whose buy button buys or claims it.
class IapGiftPackageLayerCell : public StoreCard {
public:
    static IapGiftPackageLayerCell* create(int packId, std::function<void()> onCredited);
    bool init(int packId);
    ~IapGiftPackageLayerCell() override;
    void updateTimeLabel(float);
    std::string transformationTimeString() const;
    /// Tells the store that the pack's goods are due, which it answers by giving them.
    void sentReward();
    /// A money pack's purchase on the platform, with the overlay that follows it; a pack of any other price buys
    /// nothing there.
    void switchIapKey();

private:
    void drawHead(const store::StorePack& pack);
    void drawFirstPurchaseHead(const store::StorePack& pack);
    void drawPrice(const store::StorePack& pack);

    engine::Table packRow;
    int packageId = 0;
    int secondsLeft = 0;
    std::function<void()> onCredited;
    engine::Sprite* paper = nullptr;
    engine::Sprite* packIcon = nullptr;
    engine::Label* countdownLabel = nullptr;
};

/// Opens the popup of a card's pack, whose buy button runs `buy`, or says that packs are not sold in the dungeon.
void openPackPopup(const store::StorePack& pack, std::function<void()> buy);
