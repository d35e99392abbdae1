/*
 * Builds one row of the pet list and acts on taps on its two buttons. Whether PetManager finds the
 * pet decides the form: an owned pet gets its name, equipment quality and state, any other a text
 * on how to obtain it. A touch marks at most one button as pressed, straying clears the mark, and
 * lifting the finger acts on what is left. The row does not redraw itself after a change of state
 * but posts kPetLayerRefreshEvent.
 */
#include "Layer/pets/PetCells.h"
#include "Layer/pets/PetDetailsLayer.h"
#include "data/PetData.h"
#include "engine/input/Events.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Answers.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr Size kRowSize{473, 113};
constexpr float kStateX = 396;
constexpr float kPressedScale = 1.1f;
/// Shown to players of these languages with a text of their own in place of the way to obtain it.
constexpr int kRegionalPet = 106;
constexpr int kNeverDetailedPet = 107;

bool compactLanguage() {
    const LanguageType language = GameController::getCurrentLanguage();
    return language == LANGUAGE_GERMAN || language == LANGUAGE_RUSSIAN;
}

/// The list that a row is scrolled in, whose visible part alone takes touches.
const ScrollView* listOf(const Node* row) {
    for (const Node* node = row->getParent(); node; node = node->getParent())
        if (const auto* list = dynamic_cast<const ScrollView*>(node)) return list;
    // Without a list around it, the row takes touches over its whole area.
    return nullptr;
}

}  // namespace

PetInfoCell* PetInfoCell::create(int petId) {
    auto* row = make<PetInfoCell>();
    row->init(petId);
    return row;
}

bool PetInfoCell::init(int petId) {
    petId_ = petId;
    setContentSize(kRowSize);
    setAnchorPoint({0.5f, 0.5f});
    const Pet* owned = PetManager::getInstance()->getPetByPetID(petId);
    build(owned ? owned->getPetData() : nullptr);

    TouchListener* touches = addTouchListener(false);
    touches->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->moved = [this](const Touch& touch) {
        // Only the marks are dropped here; the enlarged button shrinks back when the touch ends.
        if (hasStrayed(touch)) magnifierPressed_ = statePressed_ = false;
    };
    touches->ended = [this](const Touch&) { onTouchEnded(); };
    return true;
}

void PetInfoCell::build(const PetData* owned) {
    const Table definition = PetManager::getInstance()->petListConfig[petId_];
    const float h = kRowSize.height;
    // The strip's picture also tells an owned pet from a locked one.
    strip_ = place(this, sprite(owned ? "ui_prepare_strip.png" : "ui_prepare_lock.png"), pointOn(this, 0.5f, 0.5f));
    auto* box = place(this, sprite("ui_prepare_box.png"), {58, h / 2});
    place(box, sprite(definition["icon"].asString()), pointOn(box, 0.5f, 0.5f) + Vec2{0, 5});
    magnifier_ = place(this, sprite("ui_prepare_btn_magnifier.png"),
                       box->getPosition() + Vec2{widthOf(box) / 2 - 5, -heightOf(box) / 2 + 5});

    if (owned) {
        auto* name = textLabel(localText(definition["name"].asString()), compactLanguage() ? 0.7f : 0.9f, kDarkInk);
        place(this, name, {115, 55}, {0, 0});
        place(this, sprite("symbol_rank_equipmentlevel.png"), {127, 37});
        const GoodsList worn = EquipmentManager::getInstance()->getWearEquipmentVec(petId_);
        place(this, textLabel(std::to_string(EquipmentManager::calculationQuality(worn)), 0.75f, kDarkInk), {145, 22},
              {0, 0});
        // A pet on an expedition gets a label where the others get a sprite, and the touch code
        // relies on that difference to know whether there is a button.
        if (owned->now_act_status == PetState::kExploring) {
            auto* away = textLabel(localText("731024"), 1, kDarkInk);
            // Text up to 120 wide is drawn at 0.8, so at most 96; wider text is fitted to 100, as
            // 160 is by 0.625.
            away->setScale(widthOf(away) <= 120 ? 0.8f : 100 / widthOf(away));
            state_ = place(this, away, {kStateX, h / 2});
        } else {
            // The button shows what a tap will do: rest for a pet at war, war for one that is not.
            const bool atWar = owned->now_act_status == PetState::kAtWar;
            state_ =
                place(this, sprite(atWar ? "ui_prepare_btn_rest.png" : "ui_prepare_btn_war.png"), {kStateX, h / 2});
        }
        // Everything below is for a pet not owned, whose state_ stays null.
        return;
    }
    // Depends on the order of the language enum: only languages placed after traditional Chinese
    // get the separate text.
    const bool regional = petId_ == kRegionalPet && GameController::getCurrentLanguage() > LANGUAGE_CHINESE_TRADITIONAL;
    const bool compact = compactLanguage();
    const std::string text = regional ? localText("731013") : localText(definition["description_obtain"].asString());
    place(
        this,
        textLabel(text, compact ? 0.8f : 0.9f, kDarkInk, {.align = HAlign::Center, .wrap = compact ? 320.0f : 300.0f}),
        {275, h / 2});
    // Reached only while the pet is not owned; an owned one keeps its magnifier.
    if (regional || petId_ == kNeverDetailedPet) magnifier_->setVisible(false);
}

bool PetInfoCell::onTouchBegan(const Touch& touch) {
    magnifierPressed_ = statePressed_ = false;
    const ScrollView* list = listOf(this);
    if (list && !list->getViewRect().contains(touch.location)) return false;
    // Tested first, so it wins where the two buttons overlap. A hidden magnifier is passed over.
    if (magnifier_->isShown() && magnifier_->containsWorldPoint(touch.location)) {
        magnifier_->setScale(kPressedScale);
        return magnifierPressed_ = true;
    }
    // The expedition text is no button.
    if (state_ && dynamic_cast<Sprite*>(state_) && state_->containsWorldPoint(touch.location)) {
        state_->setScale(kPressedScale);
        return statePressed_ = true;
    }
    return false;
}

void PetInfoCell::onTouchEnded() {
    // Both sizes are reset whatever the marks say, since a touch that strayed has lost its mark
    // but left its button enlarged.
    magnifier_->setScale(1);
    if (state_ && dynamic_cast<Sprite*>(state_)) state_->setScale(1);
    if (magnifierPressed_) {
        playTapSound();
        present(PetDetailsLayer::create(petId_));
    } else if (statePressed_) {
        playTapSound();
        PetManager& pets = *PetManager::getInstance();
        // A change that the save refused is told, and the pets read back, before the screen is drawn again.
        if (Pet* pet = pets.getPetByPetID(petId_))
            notActedOn(saveCycle::keptOrTold([&pets, pet] { return pets.setGotoWarPet(pet, true); }), "told");
        events::post(kPetLayerRefreshEvent);
    }
    magnifierPressed_ = statePressed_ = false;
}
