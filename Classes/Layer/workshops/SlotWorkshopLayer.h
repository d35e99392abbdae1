#pragma once

#include <functional>
#include <string_view>

#include "Layer/workshops/WorkshopLayer.h"

/// A workshop whose workbench has slots for single goods. A pressed cell follows the finger at once.
class SlotWorkshopLayer : public WorkshopLayer {
public:
    ~SlotWorkshopLayer() override;

    void setIndicatorVisible(bool visible) override;
    void switchPageCallback() override;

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
    /// Null while nothing is dragged.
    GoodsData* draggedGoods() const;

    void selectGoodsItem(GoodsView* cell, bool onBagCell);
    void unselectGoodsItem();
    /// Selects and describes what lies in the slot, which cannot be locked there.
    void inspect(const Slot& slot);
    /// The cell of the shown page with these very goods, or else with goods of their id and gold mark.
    GoodsView* getGoodsItemInBg(const GoodsData& goods) const;
    /// For a piece that was split off its stack.
    static void returnToBag(GoodsData* piece, bool isNew);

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
};
