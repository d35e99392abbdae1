#pragma once

#include "data/GoodsData.h"
#include "tests/state/StateTest.h"
#include "widgets/Builders.h"

/// An empty stage over the save of a new game. It counts the taps that get through to it.
class ScreenTest : public StateTest {
protected:
    ScreenTest() {
        loadGoodsSheets();
        swallowTouches(stage)->ended = [this](const engine::Touch&) { ++stageTaps; };
        driver.show(stage);
    }

    /// A stack that belongs to no table.
    static GoodsData* looseItem(int count = 1) {
        auto* item = engine::make<GoodsData>();
        item->goodsType = GOODS_TYPE::Item;
        item->have_num = count;
        item->setGoodsName("Pebble");
        item->setIconName("symbol_ore.png");
        return item;
    }

    static GoodsList looseItems(int kinds) {
        GoodsList items;
        for (int i = 1; i <= kinds; ++i) items.push_back(looseItem(i));
        return items;
    }

    engine::Vec2 placeOf(std::string_view name) const {
        const engine::Node* node = driver.find(name);
        return node ? node->getWorldBoundingBox().centre() : engine::Vec2{-1, -1};
    }

    engine::Node* stage = engine::ColorLayer::create({40, 44, 60});
    int stageTaps = 0;
};
