#pragma once

#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine
class GoodsData;

/// One ware of the coin shop; a tap opens its details and the buy button.
class OneArmBanditShopCell : public engine::Node {
public:
    static OneArmBanditShopCell* create(const std::string& key);
    bool init(const std::string& key);

    const std::string& getKey() const { return key_; }
    GoodsData* getGoods() const { return goods_.get(); }

private:
    std::string key_;
    bool tapping_ = false;
    engine::Sprite* paper_ = nullptr;
    int goodsId_ = 0, count_ = 0, price_ = 0;
    engine::RefPtr<GoodsData> goods_;
};

/// The slot machine's coin shop: the wares of its table, bought with huge gold coins, as often as they last.
class OneArmBanditShopLayer : public BaseLayer {
public:
    static OneArmBanditShopLayer* create();
    bool init();
    void refreshView();

    const std::vector<OneArmBanditShopCell*>& getCells() const { return cells_; }
    /// Ascending by the number of their keys; a key that is none counts as 0.
    static void sortByKey(std::vector<OneArmBanditShopCell*>& cells);

private:
    engine::Node* root_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    float panelScale_ = 1;
    engine::Label* coinLabel_ = nullptr;
    engine::Node* listNode_ = nullptr;
    std::vector<OneArmBanditShopCell*> cells_;
};
