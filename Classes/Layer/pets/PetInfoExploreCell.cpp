/*
 * Offers one pet for an expedition and keeps whether it is ticked. init builds the picture and
 * touch handling, then showState decides if the pet can go and listBonuses writes its bonuses.
 * Only a pet free to go gets a check box, and without one onTouchBegan turns every touch down. A
 * tap flips the tick, adjusts petExplore::chosenCount, which lives outside the row, and posts
 * PET_EXPLORE_DETAILS_LAYER_REFRESH.
 */
#include "Layer/pets/PetInfoExploreCell.h"

#include "data/PetData.h"
#include "engine/input/Events.h"
#include "engine/ui/ScrollView.h"
#include "foundation/RecordText.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kAtWarText = 731023, kAwayText = 731024, kTiredText = 731031, kNoBonusText = 734009;
constexpr Vec2 kIconFrame{58, 56.5f}, kCheckBox{396, 56.5f};
constexpr float kIconRise = 5;
constexpr float kBonusX = 122, kBonusPitch = 26;
constexpr Color kStateInk{54, 41, 10}, kBonusInk{54, 41, 10}, kHereInk{116, 99, 61};
constexpr int kMaskZ = 100;

bool longWords() {
    const int language = GameController::getInstance()->getCurrentLanguage();
    return language == 5 || language == 8;
}

/// The scroll view that the row hangs in, if any.
const ScrollView* listOf(const Node* node) {
    for (const Node* up = node->getParent(); up; up = up->getParent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(up)) return list;
    }
    return nullptr;
}

}  // namespace

PetInfoExploreCell* PetInfoExploreCell::create(int petId, PetExploreData* record) {
    auto* row = make<PetInfoExploreCell>();
    row->init(petId, record);
    return row;
}

bool PetInfoExploreCell::init(int petId, PetExploreData* record) {
    petId_ = petId;
    record_ = record;
    setContentSize(kSize);
    setAnchorPoint(anchor::kCentre);
    strip_ = placeCentred(this, sprite("ui_prepare_strip.png"));
    // Made hidden, and with a high z so that it covers what is placed on the row later.
    mask_ = hidden(placeCentred(this, sprite("ui_prepare_strip3.png"), kMaskZ));
    PetManager& pets = *PetManager::getInstance();
    const Table definition = pets.petListConfig[petId];
    Sprite* frame = place(this, sprite("ui_prepare_box.png"), kIconFrame);
    place(frame, sprite(definition["icon"].asString()), frame->getContentSize().centre() + Vec2{0, kIconRise});

    TouchListener* touches = strip_->addTouchListener(false);
    touches->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    touches->ended = [this](const Touch& touch) { onTouchEnded(touch); };

    const Pet* pet = pets.getPetByPetID(petId);
    // For a pet not owned the row ends with its picture: no state, no bonuses and nothing to tick.
    if (!pet) return true;

    showState(*pet->getPetData());
    listBonuses(definition);
    return true;
}

/// Why the pet cannot go, or the box to tick when it can.
void PetInfoExploreCell::showState(const PetData& state) {
    int stateText = 0;
    // The first reason that fits wins: at war, away, out of tries, then a party already on this
    // point.
    if (state.now_act_status == PetState::kAtWar) {
        stateText = kAtWarText;
        mask_->setVisible(true);
    } else if (state.now_act_status == PetState::kExploring) {
        stateText = kAwayText;
        mask_->setVisible(true);
    } else {
        // The general limit plus the pet's own bonus: with 3 and 1, a pet that has gone 3 times
        // may go again, and at 4 it is tired.
        const int limit = GameController::getInstance()->generalConfig["adventureLimit"].asInt() +
                          PetExploreManager::getInstance()->getExploreBuffValue(std::to_string(petId_),
                                                                                PET_EXPLORE_BUFF::DailyLimit, 0, 0, 0);
        if (state.pet_explore_number >= limit) {
            stateText = kTiredText;
            mask_->setVisible(true);
        } else if (record_ && !record_->team_ids.empty()) {
            // Shaded without a text, since stateText stays 0.
            mask_->setVisible(true);
        } else {
            tickable_ = true;
            checkBox_ = place(this, sprite("ui_btn_hook_01.png"), kCheckBox);
            // Lies on the box at the same place; its visibility is the only record of the choice.
            tick_ = hidden(place(this, sprite("ui_btn_hook_02.png"), kCheckBox));
        }
    }
    if (stateText) {
        place(
            strip_,
            textLabel(localText(stateText), 0.8f, kStateInk, {.align = HAlign::Center, .wrap = 100, .lineHeight = 30}),
            kCheckBox);
    }
}

/// The pet's expedition bonuses, the one for this point in its own colour.
void PetInfoExploreCell::listBonuses(const Table& definition) {
    const Table& bonusTable = PetExploreManager::getInstance()->exploreBuffConfig;
    const std::vector<std::string> bonuses = records::readList(definition["petExpeditionbuff"].stringOr(""));
    const float count = static_cast<float>(bonuses.size()), h = heightOf(strip_);
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        // An entry "0" is an empty slot: it shows the no-bonus text and gets no bullet.
        const bool real = bonuses[i] != "0";
        const Table bonus = real ? bonusTable[bonuses[i]] : Table();
        const int point = bonus ? bonus["mapLimit"].asInt() : 0;
        const std::string text = real ? localText(bonus["description"].stringOr("")) : localText(kNoBonusText);
        // Without a record no bonus is picked out.
        const bool here = record_ && point == record_->id;
        // Centres the block of lines on the strip, first entry on top. With two bonuses and a
        // height of 113 the margin is 30.5, so the lines start at 82.5 and 56.5 and the block ends
        // at 30.5.
        const Vec2 at{kBonusX, (count - static_cast<float>(i)) * kBonusPitch + (h - count * kBonusPitch) / 2};
        place(strip_,
              textLabel(text, longWords() ? 0.5f : 0.65f, here ? kHereInk : kBonusInk, {.wrap = 190, .lineHeight = 29}),
              at, anchor::kTopLeft);
        if (real) place(strip_, sprite("ui_iteminfo_icon_point.png"), at - Vec2{2, 12}, anchor::kRight);
    }
}

// tick_ is null on a row that cannot be ticked, which counts as not ticked.
bool PetInfoExploreCell::isTicked() const { return tick_ && tick_->isVisible(); }
bool PetInfoExploreCell::isDimmed() const { return mask_->isVisible(); }
// Changes the look alone; whether a tap is taken depends on tickable_ and the check box.
void PetInfoExploreCell::setDimmed(bool dimmed) { mask_->setVisible(dimmed); }

bool PetInfoExploreCell::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    // Cleared first, so a touch turned down below leaves nothing armed.
    tapArmed_ = false;
    if (!checkBox_ || !checkBox_->isVisible() || !tickable_ || !strip_->containsWorldPoint(touch.location))
        return false;
    // Only the part of the row that is scrolled into the list's view can be tapped.
    if (const ScrollView* list = listOf(this); list && !list->getViewRect().contains(touch.location)) return false;
    tapArmed_ = true;
    return true;
}

void PetInfoExploreCell::onTouchMoved(const Touch& touch) {
    // Once the finger has gone too far the tap is lost, even if it comes back.
    if (touch.location.distance(touchStart_) >= kTapSlop) tapArmed_ = false;
}

void PetInfoExploreCell::onTouchEnded(const Touch&) {
    if (!tapArmed_) return;
    tapArmed_ = false;
    playTapSound();
    tick_->setVisible(!tick_->isVisible());
    // Read after the flip: a tick now showing adds one, a cleared one takes one off. The count
    // changes before the event is posted, so whoever answers it finds the new number.
    petExplore::chosenCount += tick_->isVisible() ? 1 : -1;
    events::post(PET_EXPLORE_DETAILS_LAYER_REFRESH);
}
