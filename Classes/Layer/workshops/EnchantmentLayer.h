#pragma once

#include <array>

#include "Layer/workshops/SlotWorkshopLayer.h"
#include "managers/inventory/EnchantmentRules.h"

namespace engine {
class Label;
}

/// What the line in the middle of the enchantment desk says.
enum class EnchantmentIndicateType { Ready = 0, NeedsEquipment = 1, NeedsMaterial = 2, Success = 3, LacksMp = 5 };

/// The enchantment desk: one piece of equipment, up to three materials and some MP for a chance at an attribute.
///
/// The equipment stays in the inventory, and so does a material laid in a slot: its stack keeps the piece, and the
/// bag's grid shows the stack without it, until the enchantment uses it up.
class EnchantmentLayer : public SlotWorkshopLayer {
public:
    static EnchantmentLayer* create() { return engine::makeWithInit<EnchantmentLayer>(); }
    EnchantmentLayer();
    bool init();

    void hide() override;

private:
    static constexpr int kMaterialSlots = 3;
    static constexpr int kResultPanels = 2 * kMaterialSlots;

    struct ResultPanel {
        engine::Sprite* ground = nullptr;
        engine::Label* label = nullptr;
    };

    // The desk (EnchantmentDesk.cpp)
    Furnishing furnishing() const override { return {}; }
    engine::Node* createWorkbench() override;
    engine::Vec2 restShift(UIDirection direction) const override;
    void nodeDidShow() override;
    void buildRateBanner();
    void buildResultPanels();
    void buildConfirmButton();
    void buildSlots();

    void updateIndicatorText();
    void updateIndicatorText(EnchantmentIndicateType type);
    void updateIndicatorWithSuccessText(const std::string& text);
    void removeEnchantmentResultInfo();
    void updateEnchantmentResultInfo();
    void updateConfirmButton();

    // The slots (EnchantmentLayer.cpp)
    bool canWorkOn(const GoodsData& goods) const override;
    GoodsList goodsOnWorkbench() const override { return {equipment_.goods()}; }
    std::vector<Slot*> slots() override { return {&materials_[0], &materials_[1], &materials_[2], &equipment_}; }
    void cellLifted() override {}
    void cellMoved(const engine::Rect& cellRect) override;
    void cellDropped(const engine::Rect& cellRect) override;
    /// Null when the dragged goods have no place there.
    Slot* slotForDrop(const engine::Rect& cellRect);
    void placeItem(Slot& slot);
    void unplaceItem();
    void putInto(Slot& slot, GoodsData* goods);
    static void takeOut(Slot& slot);
    void refreshSetup();
    void unplaceAllMaterials();
    void placeAllMaterials();

    // Enchanting (EnchantmentLayer.cpp)
    std::vector<const ItemData*> placedMaterials() const;
    bool canAfford() const;
    void updateEnchantmentResultDatas();
    void doEnchantment();
    void showResult(const std::string& text);

    engine::Node* desk_ = nullptr;
    engine::Sprite* rateBanner_ = nullptr;
    engine::Node* rateBar_ = nullptr;
    engine::Label* indicator_ = nullptr;
    engine::Skeleton* resultGlow_ = nullptr;
    std::array<ResultPanel, kResultPanels> resultPanels_;
    Button* confirmButton_ = nullptr;
    engine::Label* mpLabel_ = nullptr;

    Slot equipment_;
    std::array<Slot, kMaterialSlots> materials_;
    GoodsList stashedMaterials_;  ///< what lay in the slots when the application went to the background
    EnchantmentOffer offer_;
    bool enchanting_ = false;  ///< the materials are used up, though their cells may still show
};
