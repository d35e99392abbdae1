#pragma once

#include <vector>

#include "engine/input/Events.h"
#include "engine/scene/Layer.h"

class ItemGame;

enum class GAME_ITEM_GUIDE_TYPE { Item = 1, Equipment = 2, LevelUp = 3, AssistSkill = 4, TownScroll = 5 };

/// The dungeon's item bar: quick slots, the panel of usable things, and the bag and pet buttons.
class GameItemLayer : public engine::Layer {
public:
    using Slots = std::vector<engine::RefPtr<ItemGame>>;

    static GameItemLayer* create();
    ~GameItemLayer() override;
    void onEnter() override;

    /// Builds the quick slots anew from their records.
    void refreshChoiceShow();
    void refreshHaveNum();
    void refreshUseStatus();
    void refreshBagBtShow();
    void triggerGuide(GAME_ITEM_GUIDE_TYPE type);

    /// Opens or closes the panel.
    void openButtonClick();
    /// Closes the open panel; false when it was closed.
    bool dismissBackView();
    void pacakageClick();
    void pacakagePetClick();
    /// Does nothing when there is no pet button.
    void setPetMenuVisible(bool visible);

    const Slots& getQuickSlots() const { return quickSlots; }
    const Slots& getPanelEntries() const { return panelEntries; }

private:
    /// The part of the panel that shows when it is open.
    static constexpr float kPanelHeight = 519;

    void initItemUi();
    void createBagButton();
    void createPetMenu();
    void initChoiceUi();
    void initAllItem();
    void refreshChoiceStatus();
    void refreshClickStatus(bool forgetSelection);
    void refreshTitle();
    void select(ItemGame* slot);
    Slots allSlots() const;
    /// The quick slot of an entry's content, or the entry of a quick slot's.
    ItemGame* getOtherGame(const ItemGame* slot) const;

    // Touches and dragging (GameItemLayerTouch.cpp).
    bool beginTouch(engine::Vec2 point);
    void moveTouch(engine::Vec2 point);
    void endTouch(engine::Vec2 point);
    ItemGame* getItemForVec(engine::Vec2 point) const;
    void handleGrab(engine::Vec2 point);
    void moveItemGame(ItemGame* target, engine::Vec2 point);
    void dropEntry(ItemGame* entry, ItemGame* target);
    void dropQuickSlot(ItemGame* source, ItemGame* target, engine::Vec2 point);
    void setChoiceStatus(bool receiving);
    void refreshRepeatChoice(const ItemGame* entry);
    void clickItemGame(ItemGame* slot);

    // Using (GameItemLayerUse.cpp).
    void useItem(ItemGame* slot);
    void useAssistSkill(ItemGame* slot);
    void useBagItem(ItemGame* slot);
    void startSkillCoolDown();

    Slots quickSlots;
    Slots panelEntries;
    bool panelOpen = false;
    bool doubleTapArmed = false;

    engine::Node* panel_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::Node* nameLabel_ = nullptr;
    engine::Node* descriptionLabel_ = nullptr;
    engine::Node* background_ = nullptr;
    engine::Node* openButton_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    engine::Node* bagButton_ = nullptr;
    engine::Node* petButton_ = nullptr;
    std::vector<engine::Node*> skillPointNotices_;

    engine::Vec2 touchStart_;
    engine::RefPtr<ItemGame> dragged_;
    engine::Node* dragIcon_ = nullptr;
};
