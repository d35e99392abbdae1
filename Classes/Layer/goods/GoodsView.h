#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine
class GoodsData;

/// The square cell that shows one piece or stack of goods. Its origin is the centre of its frame.
class GoodsView : public engine::Node {
public:
    /// `list` is the scroll view that clips the cell, if any.
    static GoodsView* createWithData(GoodsData* goods, engine::ScrollView* list = nullptr);
    /// The rarity frame with the icon on it.
    static engine::Sprite* createRareBox(GoodsData* goods);
    /// Also redraws an existing cell.
    bool myInit(GoodsData* goods, engine::ScrollView* list = nullptr);

    GoodsData* getGoodsData() const { return goodsData; }
    void setGoodsData(GoodsData* goods);
    void updateView();

    /// Locks the goods themselves; `setLockSp` only shows the mark.
    void setLock(bool locked);  ///< The game never calls it.
    void setLockSp(bool shown);
    bool getLock() const;
    void setDisable(bool disabled);
    bool getDisable() const { return disable; }
    void setShowNew(bool shown);
    void setShowNum(bool shown);  ///< The game never calls it.
    /// Whether the player owns the goods: the popup of a preview shows ranges in place of values.
    void setIsRealData(bool real) { isRealData = real; }
    void doGoldPoint();

    /// From now on a tap opens the popup that describes the goods.
    void addViewTouchListener();
    /// The part of the window in which taps count.
    engine::Rect getClickRect() const;
    /// The frame at its own size, around the cell's place in the window.
    engine::Rect getCellRect() const;

    // Kept by the screen that lets the player drag the cell.
    bool isDragging = false;
    engine::Vec2 dragOrigin;
    int dragZOrder = 0;

    engine::Sprite* rareBox = nullptr;

private:
    void drawFrame();
    void drawCount();
    void drawStrengthenLevel();
    void openPopup();

    engine::RefPtr<GoodsData> goodsData;
    engine::ScrollView* scrollView = nullptr;
    engine::Sprite* lockSprite = nullptr;
    engine::Sprite* disableSprite = nullptr;
    engine::Sprite* newSprite = nullptr;
    engine::Label* numLabel = nullptr;
    engine::Label* strengthenLabel = nullptr;
    bool disable = false;
    bool isRealData = false;
    /// A tap is armed: the touch came down on the cell and has not strayed.
    bool isTouched = false;
};
