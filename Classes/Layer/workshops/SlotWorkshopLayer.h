#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "Layer/workshops/WorkshopLayer.h"

/// A workshop whose workbench has slots for single goods. A pressed cell follows the finger at once.
class SlotWorkshopLayer : public WorkshopLayer {
public:
    ~SlotWorkshopLayer() override;

    void setIndicatorVisible(bool visible) override;
    void switchPageCallback() override;
    /// Shows the bag without what lies on the workbench, and its stacks without the pieces laid in the slots.
    void updateBag() override;
    void detailBoxCallback(GoodsData* goods) override;

protected:
    /// A place on the workbench, and the cell that lies in it.
    struct Slot {
        /// Null while it is empty.
        GoodsData* goods() const;
        /// Replaces what is there; null goods leave it empty.
        void put(GoodsData* goods, float scale = 0.9f);
        void clear();
        explicit operator bool() const { return cell != nullptr; }

        engine::Node* frame = nullptr;
        GoodsView* cell = nullptr;
        /// The bag's stack that a piece shown in the slot belongs to. The stack keeps the piece, in memory and in the
        /// save, until the work takes it; the bag's grid shows it without.
        engine::RefPtr<GoodsData> source;
    };

    static constexpr int kSlotSound = 112;
    static constexpr int kMagicSound = 144;
    static constexpr int kSuccessSound = 145;
    static constexpr int kFailureSound = 146;
    /// Where the NPC and the hero stand; goods can be handed to them in place of the panels.
    static constexpr engine::Rect kDropZone{10, 400, 300, 350};

    explicit SlotWorkshopLayer(std::initializer_list<const char*> ownSheets);

    /// A touch goes to the first that holds it.
    virtual std::vector<Slot*> slots() = 0;
    virtual bool canDrag(const GoodsView& cell) const;
    /// A pressed cell has become the dragged one; `dragSlot_` tells where it lies.
    virtual void dragStarted() {}
    /// The finger has rested on the dragged cell for a moment.
    virtual void cellLifted() { setIndicatorVisible(true); }
    /// `cellRect` is in the window.
    virtual void cellMoved(const engine::Rect& /*cellRect*/) {}
    /// Must end the drag.
    virtual void cellDropped(const engine::Rect& cellRect) = 0;

    void fingerUp(const engine::Touch& touch) override;
    void cancelDragging() override;
    /// Ends the drag and leaves the cell where it is.
    virtual void endDragging();
    /// Puts the slot that a press raised over its neighbours back in its place among them.
    void resetSlotZOrders();
    /// Null while nothing is dragged.
    GoodsData* draggedGoods() const;

    void selectGoodsItem(GoodsView* cell, bool onBagCell);
    void unselectGoodsItem();
    /// Selects and describes what lies in the slot, which cannot be locked there.
    void inspect(const Slot& slot);
    /// The cell of the shown page with these very goods, or else with goods of their id and gold mark.
    GoodsView* getGoodsItemInBg(const GoodsData& goods) const;
    /// Lays one piece of the stack in the slot, while the stack keeps it.
    static void putPieceOf(Slot& slot, GoodsData* stack, float scale = 0.9f);
    /// The bag's own stack that a cell of the grid shows.
    GoodsData* stackOf(GoodsData* shown) const;

    /// Plays the clip once, taking no input meanwhile. `onResult` runs at its event `moment`.
    engine::Skeleton* playResult(const std::string& stem, std::string_view clip, std::string moment, Handler onResult,
                                 Handler onEnd);

    engine::RefPtr<GoodsView> draggedCell_;
    Slot* dragSlot_ = nullptr;  ///< where the dragged cell came from; null for the bag

private:
    void fingerDown(const engine::Touch& touch) override;
    void fingerMoved(const engine::Touch& touch) override;
    void fingerLost(const engine::Touch&) override { cancelDragging(); }
    Slot* getTouchedSlot(engine::Vec2 point);
    void lift();

    int dragSlotZ_ = 0;
    bool bagCellSelected_ = false;
    /// What the grid shows of the stacks that have pieces in the slots, and the stacks themselves.
    std::vector<std::pair<engine::RefPtr<GoodsData>, engine::RefPtr<GoodsData>>> shownStacks_;
};
