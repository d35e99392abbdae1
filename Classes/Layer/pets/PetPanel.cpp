/*
 * Draws a pet in its equipment: a score plate carrying the name plate, a backdrop with the pet on
 * it, and three slot pictures. myInit stores the pet, builds these fixed parts once and then
 * passes the worn goods to updateView. slotOf numbers the slots 0 to 2 in the order in which
 * createView fills slotSprites, so the two must change together.
 */
#include "Layer/pets/PetPanel.h"

#include "data/GoodsData.h"
#include "data/PetData.h"
#include "engine/text/Label.h"
#include "foundation/Text.h"
#include "roles/pets/Pet.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kSlotPitch = 104;
/// The score's symbol stands a little apart from the sum, and a little higher.
constexpr Vec2 kScoreSymbolShift{4, 2};

}  // namespace

PetPanel* PetPanel::createWithAdapterAndPet(const Goods& worn, Pet* shown, PetEquipLayerListener* listener) {
    auto* panel = make<PetPanel>();
    return panel->myInit(worn, shown, listener) ? panel : nullptr;
}

bool PetPanel::myInit(const Goods& worn, Pet* shown, PetEquipLayerListener* listener) {
    listener_ = listener;
    loadSheets({"game_ui_package_equip.plist", "icon_pets_sheet.plist", "general_ui_symbol.plist"});
    // createView reads the pet for its name and figure, so it has to be stored first. A null pet
    // gives an empty name and a bare backdrop.
    pet = shown;
    createView();
    updateView(worn);
    return true;
}

void PetPanel::createView() {
    auto* scorePlate = named(sprite("ui_pets_equipment_power.png"), "lineSp");
    addChild(scorePlate);
    placeScore(scorePlate, 55, 8, kScoreSymbolShift);

    auto* namePlate = place(scorePlate, sprite("ui_pets_article.png"), {0, heightOf(scorePlate) + 22}, {0, 0});
    const std::string name = pet && pet->getPetData() ? localText(pet->getPetData()->name) : "";
    place(namePlate, textLabel(name, 0.8f, kDarkInk), {8, heightOf(namePlate) / 2}, {0, 0.5f});

    petBg = background_ = place(this, named(sprite("ui_pets_equipment_line.png"), "_heroBg"), {0, -40});
    // The score plate was added before the backdrop existed and gets its place only now. The name
    // plate is its child and moves with it.
    scorePlate->setPosition(petBg->getPosition());
    if (pet) place(petBg, pet.get(), {widthOf(petBg) / 2, heightOf(petBg) / 2 - 50});

    const Vec2 head{petBg->getPositionX() + widthOf(petBg) / 2 - 50, petBg->getPositionY() + heightOf(petBg) / 2 - 60};
    for (const auto& [picture, drop] : {std::pair{"ui_pets_head.png", 0.0f},
                                        {"ui_pets_amulet.png", kSlotPitch},
                                        {"ui_pets_clothes.png", 2 * kSlotPitch}})
        slotSprites.push_back(place(this, sprite(picture), head - Vec2{0, drop}));
}

std::optional<std::size_t> PetPanel::slotOf(const GoodsData& goods) const {
    // The fourth kind of pet equipment has no slot.
    switch (goods.equipSlot) {
        // The enum order is not the order on screen: Pet1 is the amulet in the second slot, Pet2
        // the head in the first.
        case EquipSlot::Pet1: return 1;
        case EquipSlot::Pet2: return 0;
        case EquipSlot::Pet3: return 2;
        default: return std::nullopt;
    }
}

void PetPanel::dress(const Goods& worn) {
    if (!pet) return;
    for (GoodsData* piece : worn) pet->wearEquipment(piece);
    pet->refreshAllEquipShow();
}
