#pragma once

#include <functional>
#include <vector>

#include "data/CardData.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Sprite;
}
class MonsterCardDetailsCell;

/// The card picker of a mosaic or casting slot: the cards that the slot may take, two to a row. A tap on one hands
/// it over and closes the picker; a tap outside the panel closes it without a choice.
class MonsterCardMosaicSelectLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    using Callback = std::function<void(const CardData*)>;

    static MonsterCardMosaicSelectLayer* create(MONSTER_CARD_MOSAIC_SELECT_TYPE type, Callback choice,
                                                bool showActivation);
    bool init(MONSTER_CARD_MOSAIC_SELECT_TYPE type, Callback choice, bool showActivation);
    void showView();
    void back();

    const std::vector<MonsterCardDetailsCell*>& getRows() const { return rows_; }

private:
    MONSTER_CARD_MOSAIC_SELECT_TYPE type_ = MONSTER_CARD_MOSAIC_SELECT_TYPE::SpecialSlot;
    Callback choice_;
    bool showActivation_ = false;
    engine::Sprite* panel_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    std::vector<MonsterCardDetailsCell*> rows_;
    bool tapping_ = false;
    engine::Vec2 touchStart_;
};
