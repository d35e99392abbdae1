#pragma once

#include <functional>
#include <memory>

#include "Layer/store/IapShopPacksTipsLayer.h"
#include "net/web/GiftPackageData.h"

/// The detail of a gift package that the server offers; it closes itself when the sale ends.
class IapShopWebPacksTipsLayer : public PackTipsLayer {
public:
    static IapShopWebPacksTipsLayer* create(std::shared_ptr<GiftPackageData> package,
                                            std::function<void()> buyCallback);
    IapShopWebPacksTipsLayer(std::shared_ptr<GiftPackageData> package, std::function<void()> buyCallback);

    bool init();
    void ordinaryPacks();
    void httpRequestTimeServerCallback(bool success) override;

protected:
    void countedDown() override;

private:
    std::shared_ptr<GiftPackageData> package;
    /// The count is only known once the server has told the time, or failed to.
    bool answered = false;
};
