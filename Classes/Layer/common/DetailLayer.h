#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Layer/common/BaseLayer.h"

class DetailLayerListener {
public:
    virtual ~DetailLayerListener() = default;
    virtual void switchPageCallback(int index) = 0;
    virtual engine::Node* createPageView(engine::Ref* entry) = 0;
    /// After a page change, for each of the two holders that are not in the middle.
    virtual void updatePageView(engine::Node* /*holder*/) {}
};

/// A popup that pages through entries one at a time. Three holders form a ring: the page shown and its neighbours.
class DetailLayer : public BaseLayer {
public:
    using Entries = std::vector<engine::RefPtr<engine::Ref>>;

    static DetailLayer* createWithAdapter(Entries entries, int startIndex, DetailLayerListener* listener);
    bool myInit(Entries entries, int startIndex, DetailLayerListener* pageListener);

    void switchToLeft();
    void switchToRight();
    void switchToPage(int slot, bool notify);
    int getCurrentIndex() const { return currentIndex; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    static constexpr int kSlots = 3;

    DetailLayerListener* livingListener() const;
    void updateScrollView();
    engine::Node* createItemView(int index);
    void updateView();
    static void changeTransparency(engine::Node* holder);
    /// Holders 0, 1 and 2.
    engine::Node*& holder(int slot);
    std::array<engine::Node*, kSlots> holders() const { return {leftHolder, centerHolder, rightHolder}; }

    DetailLayerListener* listener = nullptr;
    /// Set when the listener is itself counted, as screens are: it may be closed before this popup.
    std::optional<engine::WeakRef<engine::Ref>> listenerLife_;
    Entries adapter;
    int currentIndex = 0;
    engine::Vec2 touchStartPos;
    engine::Vec2 touchLastPos;
    float touchDistanceX = 0;
    int centerSlot = 1;
    /// Each holds the view of one entry, tagged with its index, or is empty.
    engine::Node* leftHolder = nullptr;
    engine::Node* centerHolder = nullptr;
    engine::Node* rightHolder = nullptr;
    engine::Node* leftArrowMenu = nullptr;
    engine::Node* rightArrowMenu = nullptr;
};
