#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Layer/common/BaseLayer.h"
#include "managers/store/StorePack.h"
#include "net/web/HttpRequestTimeServerListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Button;

/// What the detail popups of the store's packs share: the dark backdrop that closes on a tap outside the paper, the
/// contents, the purchases left, the price on the buy button and a count-down of the sale. They neither pay nor give:
/// the buy button calls what the card gave, while the pack can be bought.
class PackTipsLayer : public BaseLayer, public HttpRequestTimeServerListener {
public:
    ~PackTipsLayer() override;

    void switchBuy();
    void updateTimeLabel(float);
    std::string transformationTimeString() const;

    int remainingSeconds() const { return remaining; }

protected:
    PackTipsLayer(std::function<void()> buyCallback);

    /// The backdrop, the touches and the close event.
    bool initBackdrop();
    engine::Sprite* addPaper(const std::string& picture);
    /// Lays goods cells in rows of five; `first` places are taken already (the pet).
    void addGoods(engine::Node* rows, const std::vector<records::Goods>& goods, engine::Size cell, int first = 0);
    engine::Label* addPurchasesLeft(engine::Vec2 at, int left);
    engine::Label* addCountdown(engine::Vec2 below);
    /// The button and the price on it, as the pack's price and sale say.
    void addBuyButton(const store::StorePack& pack);
    void askServerTime();
    static void tellNoServerTime();
    /// Longer languages get smaller names.
    static float nameScale();
    /// The height of rows of five cells, never less than the view's.
    static float rowsHeight(int cells, engine::Size view, engine::Size cell);
    /// What the count does once a tick has taken it below 1.
    virtual void countedDown() {}

    std::function<void()> buyCallback;
    engine::Sprite* paper = nullptr;
    bool buyable = true;
    engine::Vec2 touchStart;
    bool tap = true;
    engine::Label* countdownLabel = nullptr;
    int remaining = 0;
};

/// The detail of one of the store's own gift packs.
class IapShopPacksTipsLayer : public PackTipsLayer {
public:
    static IapShopPacksTipsLayer* create(const std::string& packId, std::function<void()> buyCallback);
    IapShopPacksTipsLayer(std::string packId, std::function<void()> buyCallback);

    bool init();
    void firstPayPacks();
    void ordinaryPacks();
    void httpRequestTimeServerCallback(bool success) override;

private:
    std::optional<store::StorePack> pack;
    std::string packId;
};
