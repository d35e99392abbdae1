#pragma once

#include <string>

#include "Layer/common/BaseLayer.h"
#include "foundation/ScreenListeners.h"
#include "managers/store/IapShopDataManage.h"

namespace engine {
class Sprite;
}

/// The panel of a gift that purchases earn once: its goods, and a button that grants them once earned and otherwise
/// leads to the store. The first-purchase and the cumulative gift differ only in what `GiftLook` says.
class PurchaseGiftLayer : public BaseLayer, public BagRootLayerListener {
public:
    struct GiftLook {
        IapShopDataManage::IapShopType packType;
        const char* picture;
        const char* figure;  ///< a skeleton, with a speech line at `speechAt`
        int speechText;
        engine::Vec2 speechAt;
        const char* grantEvent;
        bool (*earned)();  ///< whether the button grants
        bool (*markTaken)(bool);
    };

    explicit PurchaseGiftLayer(const GiftLook& look);
    ~PurchaseGiftLayer() override;

    bool init();
    void onExit() override;
    /// Offers the goods again.
    void closeBagCallback() override;

    /// The gift's goods as a reward text, in the order of its lists.
    static std::string rewardText(const engine::Value& gift);

protected:
    /// What the title says.
    virtual std::string title() const = 0;
    /// Under the button; nothing by default.
    virtual void addProgress() {}

    engine::Sprite* background = nullptr;

private:
    void addGoods(const engine::Value& gift);
    void addButton();
    void grant();

    GiftLook look_;
    engine::RefPtr<engine::Listener> grantListener_;
};
