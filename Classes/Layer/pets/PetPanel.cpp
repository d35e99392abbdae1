#include "Layer/pets/PetPanel.h"

#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "data/PetData.h"
#include "engine/text/Label.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/pets/Pet.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kSlotPitch = 104;

/// The frame that shows a piece of each slot; slot 14 has none.
std::optional<std::size_t> frameOf(EquipSlot slot) {
    switch (static_cast<int>(slot)) {
        case 11: return 1;
        case 12: return 0;
        case 13: return 2;
        default: return std::nullopt;
    }
}

}  // namespace

PetPanel* PetPanel::createWithAdapterAndPet(const Goods& worn, Pet* shown, PetEquipLayerListener* listener) {
    auto* panel = make<PetPanel>();
    return panel->myInit(worn, shown, listener) ? panel : nullptr;
}

bool PetPanel::myInit(const Goods& worn, Pet* shown, PetEquipLayerListener* listener) {
    listener_ = listener;
    hasListener_ = listener != nullptr;
    loadSheets({"game_ui_package_equip.plist", "icon_pets_sheet.plist", "general_ui_symbol.plist"});
    pet = shown;
    createView();
    updateView(worn);
    return true;
}

Size PetPanel::getContentSize() const { return pictureSize("ui_pets_equipment_line.png"); }

void PetPanel::createView() {
    auto* scorePlate = named(sprite("ui_pets_equipment_power.png"), "lineSp");
    addChild(scorePlate);
    scoreLabel_ = textLabel("", 0.75f, kDarkInk);
    place(scorePlate, scoreLabel_, {55, heightOf(scorePlate) + scoreLabel_->getBoundingBox().size.height / 2 + 8});
    scoreSymbol_ = place(scorePlate, sprite("symbol_rank_equipmentlevel.png"), {});
    placeScoreSymbol();

    auto* namePlate = place(scorePlate, sprite("ui_pets_article.png"), {0, heightOf(scorePlate) + 22}, {0, 0});
    const std::string name = pet && pet->getPetData() ? localText(pet->getPetData()->name) : "";
    place(namePlate, textLabel(name, 0.8f, kDarkInk), {8, heightOf(namePlate) / 2}, {0, 0.5f});

    petBg = place(this, named(sprite("ui_pets_equipment_line.png"), "_heroBg"), {0, -40});
    scorePlate->setPosition(petBg->getPosition());
    if (pet) place(petBg, pet.get(), {widthOf(petBg) / 2, heightOf(petBg) / 2 - 50});

    const Vec2 head{petBg->getPositionX() + widthOf(petBg) / 2 - 50, petBg->getPositionY() + heightOf(petBg) / 2 - 60};
    for (const auto& [picture, drop] : {std::pair{"ui_pets_head.png", 0.0f},
                                        {"ui_pets_amulet.png", kSlotPitch},
                                        {"ui_pets_clothes.png", 2 * kSlotPitch}})
        slotSprites.push_back(place(this, sprite(picture), head - Vec2{0, drop}));
}

void PetPanel::placeScoreSymbol() {
    const Rect label = scoreLabel_->getBoundingBox();
    scoreSymbol_->setPosition(
        {label.centre().x - label.size.width / 2 - widthOf(scoreSymbol_) / 2 - 4, label.centre().y + 2});
}

void PetPanel::updateView(const Goods& worn) {
    scoreLabel_->setText(std::to_string(EquipmentManager::calculationQuality(worn)));
    placeScoreSymbol();
    for (GoodsView* view : equipViews) view->removeFromParent();
    equipViews.clear();
    for (GoodsData* piece : worn) {
        if (pet) pet->wearEquipment(piece);
        GoodsView* view = GoodsView::createWithData(piece);
        view->setLockSp(false);
        equipViews.push_back(view);
        const auto frame = frameOf(piece->equipSlot);
        if (!frame) continue;
        view->setPosition(slotSprites[*frame]->getPosition());
        view->setName(fmt::format("equip{}", *frame));
        addChild(view);
    }
    if (pet) pet->refreshAllEquipShow();
}
