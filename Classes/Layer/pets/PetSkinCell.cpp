/*
 * Draws the card of one skin of a pet: a side view in that skin, its name, and whether it is worn,
 * owned or still to unlock. init builds the card from the pet's record and petfashion.plist, and
 * the card does not redraw itself after a change. Wearing and unlocking go through PetManager, and
 * an event posted afterwards lets the roster build new cards.
 */
#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/pets/PetCells.h"
#include "Layer/pets/PetGetSkinLayer.h"
#include "data/PetData.h"
#include "engine/input/Events.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr Size kCardSize{152, 226};
constexpr int kRewardSound = 148;
constexpr int kShowZ = 2997;
constexpr float kLongestText = 130, kShrunkText = 110.5f;

// A label up to 130 wide as scaled keeps its scale; a wider one is brought down to 110.5. A text
// 200 wide at scale 0.85 takes 170, so its scale becomes 110.5 / 200 = 0.5525.
void fitText(Node* label) {
    if (widthOf(label) * label->getScaleX() > kLongestText) label->setScale(kShrunkText / widthOf(label));
}

}  // namespace

PetSkinCell* PetSkinCell::create(int petId, const std::string& skinId) {
    auto* card = make<PetSkinCell>();
    card->init(petId, skinId);
    return card;
}

bool PetSkinCell::init(int petId, const std::string& skinId) {
    petId_ = petId;
    skinId_ = skinId;
    setContentSize(kCardSize);
    setCascadeOpacity(true);
    const Table fashion = Table::load("petfashion.plist")[skinId];
    skinName_ = skinId.empty() ? PetManager::kDefaultSkin : fashion["skin"].asString();
    const std::string nameId = skinId.empty() ? "731019" : fashion["name"].asString();
    const Pet* pet = PetManager::getInstance()->getPetByPetID(petId);
    record_ = pet ? pet->getPetData() : nullptr;

    background_ = place(this, sprite("ui_prepare_background.png"), pointOn(this, 0.5f, 1), {0.5f, 1});
    const float w = widthOf(background_), h = heightOf(background_);
    highlight_ = place(background_, sprite("ui_prepare_base_1.png"), {w / 2, 17}, {0.5f, 0});
    auto* figure = scaled(Pet::createSideView(petId, skinName_), petId == 106 ? 0.5f : 0.65f);
    figure->setAnimation(0, "idle1", true);
    place(background_, figure, {w / 2, 23});
    auto* name = place(background_, textLabel(localText(nameId), 0.85f, kDarkInk), {w / 2, h - 28});
    status_ = place(background_, textLabel("", 0.85f, kDarkInk), {w / 2, -18});
    hook_ = place(background_, sprite("ui_prepare_hook.png"), {w - 18, 20});

    const std::vector<std::string> ownedSkins = record_ ? record_->getSkinIDVector() : std::vector<std::string>{};
    // Owned skins are listed by skinId, while the skin in use is recorded by skin name. The
    // default skin counts as owned even when the pet is not, where record_ is null and the list
    // empty.
    owned_ = skinName_ == PetManager::kDefaultSkin || std::ranges::find(ownedSkins, skinId) != ownedSkins.end();
    if (owned_) {
        status_->setText(localText("731017"));
    } else {
        offerUnlock();
        place(background_, sprite("ui_prepare_lock1.png"), {0, 0}, {0, 0}, 1);
    }
    const bool inUse = record_ && skinName_ == record_->pet_using_skin_id;
    hook_->setVisible(inUse);
    // This replaces the owned text, so it comes after the branch above; the labels are fitted once
    // their final text is set.
    if (inUse) status_->setText(localText("731018"));
    fitText(status_);
    fitText(name);
    setHighlighted(false);

    onTap(background_, [this] {
        if (owned_ && record_) {
            PetManager& pets = *PetManager::getInstance();
            const PetManager::SkinChange worn = pets.wearSkin(pets.getPetByPetID(petId_), skinName_);
            if (worn == PetManager::SkinChange::NotSaved) tellNotSaved();
            if (worn == PetManager::SkinChange::Held) tellSaveHeld();
        }
        // Posted for a locked skin too, so a tap previews the skin on the stand whether or not the
        // pet puts it on.
        events::postValue(kPetLayerTopSpineEvent, skinName_);
        playTapSound();
    });
    return true;
}

void PetSkinCell::setHighlighted(bool shown) { highlight_->setVisible(shown); }

// With no way to get the skin, the status text stays empty. A way that is not open yet shows a
// text that depends on the way, and an open one gets a button instead.
void PetSkinCell::offerUnlock() {
    const PetManager::SkinOffer offer = PetManager::skinOffer(skinId_);
    if (offer.way == PetManager::SkinWay::None) return;
    if (!offer.open) {
        status_->setText(localText(offer.way == PetManager::SkinWay::ByItem ? "731016" : "731046"));
        return;
    }
    place(background_, pictureButton("ui_prepare_btn_lock.png", [this] { unlock(); }), {widthOf(background_) / 2, -25},
          2);
}

void PetSkinCell::unlock() {
    PetManager& pets = *PetManager::getInstance();
    // Only Done goes on to the refresh and the reward screen. Closed and Unreadable end without a
    // message.
    switch (pets.unlockSkin(pets.getPetByPetID(petId_), skinId_)) {
        case PetManager::SkinChange::Closed:
        case PetManager::SkinChange::Unreadable: return;
        case PetManager::SkinChange::NotSaved: tellNotSaved(); return;
        case PetManager::SkinChange::Held: tellSaveHeld(); return;
        case PetManager::SkinChange::Done: break;
    }
    events::post(kPetLayerRefreshEvent);
    present(PetGetSkinLayer::create(petId_, skinId_), kShowZ);
    SoundController::PlaySoundWithType(kRewardSound);
}
