#pragma once

#include <array>

#include "Layer/workshops/SlotWorkshopLayer.h"
#include "managers/workshops/SmithyWork.h"
#include "state/CurrentGame.h"

namespace engine {
class Label;
}

enum class SmithType { Remodel = 0, Strengthen = 1 };
/// Where the dragged cell was taken from.
enum class UIDragStyle { None = 0, BagGrid = 1, TargetSlot = 2, MaterialSlot = 3, BlessingSlot = 4 };

/// The smithy: strengthens a piece at the cost of a second one, or rolls one of its extra attributes anew.
/// Whatever lies in its slots stays in the inventory until it is used up.
class CampSmithLayer : public SlotWorkshopLayer {
public:
    static CampSmithLayer* create(SmithType type) { return engine::makeWithInit<CampSmithLayer>(type); }
    CampSmithLayer();
    bool init(SmithType type);

    void hide() override;

private:
    using Currency = smithy_work::Currency;

    static constexpr int kAttributeBanners = 3;
    static constexpr int kNoAttribute = -1;

    bool isStrengthening() const { return type_ == SmithType::Strengthen; }
    /// Null while the slot is empty.
    EquipmentData* target() const { return target_ ? target_.goods()->asEquipment() : nullptr; }
    EquipmentData* material() const { return material_ ? material_.goods()->asEquipment() : nullptr; }

    // The anvil (CampSmithLayer.cpp)
    Furnishing furnishing() const override;
    engine::Node* createWorkbench() override;
    void nodeDidShow() override;
    void buildCostRow();
    void buildRateRow();
    void buildStrengthenSlots();
    /// Nothing when the slots are ready for the action.
    std::optional<int> missingStepText() const;
    void updateIndicateText();
    void updateIndicateText(bool success);
    void showHint(int textId);
    void updateCurrencyIcon();
    void updateActionButtonStatus();

    // The slots (CampSmithSlots.cpp)
    bool canWorkOn(const GoodsData& goods) const override;
    bool canDrag(const GoodsView& cell) const override;
    GoodsList goodsOnWorkbench() const override { return {target_.goods(), material_.goods()}; }
    std::vector<Slot*> slots() override { return {&target_, &material_, &blessing_}; }
    void fingerUp(const engine::Touch& touch) override;
    void dragStarted() override;
    void endDragging() override;
    void cellDropped(const engine::Rect& cellRect) override;
    void dropFromBag(const engine::Rect& cellRect);
    void dropFromSlot(const engine::Rect& cellRect);
    void placeWhereItFits();
    void placeItem(Slot& slot);
    void putInBlessing();
    void placeBlessing(int count);
    void unplaceItem();
    void swapItemsInSlot();
    void finishSlotChange();

    // The attributes to remodel (CampSmithAttributes.cpp)
    void buildAttributeBanners();
    void updateAttributeEntries(bool resetSelection);
    /// No attribute is selected.
    void resetAttributeIndice();
    void drawAttributeLock(engine::Node* banner) const;
    void drawAttributeSelection();
    void updateAttributeEntryAtIndex(int index);
    void selectAttributeEntryAtIndex(int index);
    void tapAttributeAt(engine::Vec2 point);
    void offerUnlock(int index);
    int getReformedAttributeNumber() const;
    /// Of the last remodelled attribute.
    int getReformedAttributeIndex() const;
    int getUnlockRemodelNumber() const { return target_ ? target_.goods()->unlock_reform_num : 0; }
    /// Whether that attribute has never been remodelled.
    bool isRemodelItem(int index) const;
    int nextUnlockRemodelHowManyHammer() const;

    // Paying and working (CampSmithActions.cpp)
    int getStrengthenSuccessRate() const;
    int getFinalStrengthenSuccessRate() const;
    int blessingCount() const;
    int getActionCost(bool* isGold) const;
    bool canUseStrengtheningStone() const { return isStrengthening() && !inDungeon(); }
    /// How many props would pay in place of the diamonds; 0 when they cannot.
    int canUseRemodelProps() const;
    Currency currency() const;
    smithy_work::Payment payment() const;
    /// Tells the player what is lacking or could not be saved; true when the work was done.
    bool accepted(smithy_work::Outcome outcome);
    void doAction();
    void strengthen();
    void remodel(bool unlocking);
    void doUnlockRemodel(int index);
    void useBlessingItem();
    void finishAction(const Slot& at, bool success);
    void showResult(bool success);

    SmithType type_ = SmithType::Strengthen;
    engine::Sprite* banner_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::Node* costRow_ = nullptr;
    engine::Sprite* currencyIcon_ = nullptr;
    engine::Label* costLabel_ = nullptr;
    engine::Node* rateRow_ = nullptr;
    engine::Label* rateLabel_ = nullptr;
    Button* actionButton_ = nullptr;

    Slot target_;
    Slot material_;
    Slot blessing_;  ///< shows a copy, whose count is the number chosen
    UIDragStyle dragStyle_ = UIDragStyle::None;
    engine::RefPtr<GoodsData> blessingStack_;

    std::array<engine::Sprite*, kAttributeBanners> attributeBanners_{};
    std::vector<engine::Label*> attributeLabels_;
    int selectedAttribute_ = kNoAttribute;

    // The price as it is shown
    int actionCost_ = 0;
    bool costIsGold_ = false;
};
