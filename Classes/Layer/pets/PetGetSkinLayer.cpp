/*
 * Shows a pet in its new skin over a darkening backdrop, with the skin's name and a looping
 * effect. init loads the sheets before it builds any node, then starts a one-second timer that
 * sets closable_; until then taps are taken but do nothing.
 */
#include "Layer/pets/PetGetSkinLayer.h"

#include "Layer/common/BaseLayer.h"
#include "engine/core/Table.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Text.h"
#include "roles/pets/Pet.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kDimmed = 157;
constexpr float kNameWidth = 140;
constexpr Color kTitleInk{189, 172, 142};

}  // namespace

PetGetSkinLayer* PetGetSkinLayer::create(int petId, const std::string& skinId) {
    auto* show = make<PetGetSkinLayer>();
    show->init(petId, skinId);
    return show;
}

// Lets go of the background sheet alone; the other two that init loads are not unloaded here.
PetGetSkinLayer::~PetGetSkinLayer() { unloadSheets({"pet_obtain_bg.plist"}); }

void PetGetSkinLayer::init(int petId, const std::string& skinId) {
    BaseLayer::staysOnBack(this);
    setContentSize(windowSize());
    loadSheets({"game_ui_event.plist", "pet_obtain_bg.plist", "ui_pets_title_get.plist"});
    TouchListener* touches = addTouchListener(true);
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this](const Touch&) {
        if (closable_) removeFromParent();
    };

    auto* backdrop = place(this, dimmer(kDimmed), {});
    // Starts clear and reaches its full shade in half a second, before a tap can close the show.
    backdrop->setOpacity(0);
    backdrop->runAction(act::fadeTo(0.5f, kDimmed));
    const Table fashion = Table::load("petfashion.plist")[skinId];
    runAction(act::after(1, [this] { closable_ = true; }));

    const Vec2 middle{windowSize().width / 2, windowSize().height * 0.38f};
    place(this, loopingSkeleton("pet_huode", "after_idle"), middle);
    auto* name = place(this, titleLabel(localText(fashion["name"].asString()), 1, kTitleInk), middle + Vec2{0, -50});
    // Shrinks a long name to fit: one 200 wide is scaled by 0.7 to 140.
    if (widthOf(name) >= kNameWidth) name->setScale(kNameWidth / widthOf(name));
    place(this, titleLabel(localText("731020"), 1, kTitleInk), {windowSize().width / 2, windowSize().height * 0.75f});
    auto* pet = Pet::createSideView(petId, fashion["skin"].asString());
    pet->setAnimation(0, "idle1", true);
    place(this, pet, middle + Vec2{0, 60});
}
