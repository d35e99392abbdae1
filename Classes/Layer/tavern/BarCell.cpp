/*
 * Draws one race card and turns touches on it into actions. init fixes the card's state once from
 * the tavern manager's data, and the figure, the state widget and the touch handling follow from
 * that state. Nothing here updates a card in place: after a change, callback_ lets the owner build
 * new cards. A touch is armed in onTouchBegan, disarmed if it strays, and acted on in
 * onTouchEnded, where it asks to change race, recruits, or opens the race's detail screen.
 */
#include "Layer/tavern/BarCell.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/tavern/RaceFigure.h"
#include "Layer/tavern/RecruitHeroLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kBoxes[] = {"ui_tavern_box_01.png", "ui_tavern_box_02.png", "ui_tavern_box_03.png",
                                  "ui_tavern_box_04.png", "ui_tavern_box_05.png"};
/// The two best qualities glow behind and before the box.
constexpr int kOrangeQuality = 3, kRedQuality = 4;
constexpr Color kNameColour{57, 42, 4}, kLockedTextColour{75, 20, 10}, kGreyed{102, 102, 102};
constexpr int kInUseText = 540002, kGoblinKeepsGearText = 521258, kConfirmChangeText = 521259;
constexpr float kFigureScale = 1.2f;

/// A button's picture, with the margin that a finger may miss it by.
Rect generousBox(const Sprite* button) {
    // The bounding box is in the space of the button's parent, here box_, so the point tested must
    // be in that space too. A 100 by 40 button accepts touches over 140 by 100.
    const Rect box = button->getBoundingBox();
    return {{box.minX() - 20, box.minY() - 30}, {box.size.width + 40, box.size.height + 60}};
}

// True when the hero is a goblin and still has goods in the GoblinWorn group. With no hero or no
// race it is false, so the change is not held back.
bool goblinKeepsGear() {
    const Hero* hero = GameLogic::getInstance()->getHero();
    const RaceData* race = hero ? hero->getRaceData() : nullptr;
    return race && race->race == RaceData::kGoblin &&
           !EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::GoblinWorn).empty();
}

}  // namespace

BarCell* BarCell::create(int type, int raceId, std::function<void()> callback) {
    return makeWithInit<BarCell>(type, raceId, std::move(callback));
}

BarCell::BarCell() {
    loadSheets({"race.plist", "race_btn.plist"});
    // A provisional size; init replaces it with the size of the box picture.
    setContentSize({243, 316});
    setAnchorPoint(anchor::kCentre);
}

bool BarCell::init(int type, int raceId, std::function<void()> callback) {
    type_ = type;
    raceId_ = raceId;
    callback_ = std::move(callback);
    MammoxBarManager& tavern = *MammoxBarManager::getInstance();
    const RaceData* inUse = tavern.getSetOffRace();
    RaceData* recruited = tavern.getRaceDataById(raceId);
    // A race not yet recruited has no record in the manager, so one is made from its id for the
    // card to show.
    record_ = recruited ? recruited : RaceData::analysisRaceID(raceId);

    // The player's own looks count as owned without being recruited, and are in use exactly when
    // no race is set off. With race 7 in use, card 7 is InUse and the own-looks card is Chosen.
    const bool owned = recruited || record_->race == RaceData::kOwnLooks;
    const bool used = inUse ? inUse->id == raceId : record_->race == RaceData::kOwnLooks;
    // Chosen means owned but not in use, which is the state that offers the set-off button.
    if (owned)
        state_ = used ? State::InUse : State::Chosen;
    else
        state_ = tavern.canRecruit(*record_) ? State::Recruitable : State::Locked;

    const int quality = record_->quality;
    // A quality outside 0 to 4 falls back to the first box.
    box_ = sprite(quality >= 0 && quality < static_cast<int>(std::size(kBoxes)) ? kBoxes[quality] : kBoxes[0]);
    // onTouchBegan tests this node's bounds and BarLayer spaces cards by its height, so both
    // depend on this size.
    setContentSize(box_->getContentSize());
    if (quality == kOrangeQuality || quality == kRedQuality) {
        const char* glow = quality == kOrangeQuality ? "chengse" : "red";
        placeCentred(box_, loopingSkeleton("ui_tavern_box_05", fmt::format("{}_di", glow)), -1);
        placeCentred(box_, loopingSkeleton("ui_tavern_box_05", fmt::format("{}_shang", glow)), 10);
    }
    // Needs box_ and state_ set, since the figure hangs in the box and is greyed when locked.
    addFigure();
    if (type_ == LIST_CARD) addStateWidget();
    placeCentred(this, box_);

    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

bool BarCell::isStoredInUse() const { return record_ && record_->setOff != 0; }

// At most one of the two buttons exists. Null for cards in use or locked, and for types other than
// LIST_CARD.
Node* BarCell::stateButton() const {
    if (setOffButton_) return setOffButton_;
    return recruitButton_;
}

void BarCell::addFigure() {
    Hero* figure = createRaceFigure(kFigureScale, record_);
    figure->initSide(true, false);
    putOnTavernFace(figure, *record_);
    place(box_, figure, {widthOf(box_) / 2, 150});
    if (state_ == State::Locked && type_ == LIST_CARD) figure->setHeroColor(kGreyed);
}

void BarCell::addStateWidget() {
    const float middle = widthOf(box_) / 2;
    place(box_, textLabel(MammoxBarManager::getInstance()->getRaceNameByData(record_), 0.75f, kNameColour),
          {middle, 113});
    switch (state_) {
        case State::InUse:
            place(box_, textLabel(fmt::format("{}...", localText(kInUseText)), 0.75f, kNameColour), {middle, 62});
            break;
        case State::Chosen: setOffButton_ = place(box_, sprite("ui_arrow_btn_setoff.png"), {middle, 64}); break;
        case State::Recruitable:
            recruitButton_ = place(box_, sprite("ui_arrow_btn_recruit_02.png"), {middle, 64});
            break;
        case State::Locked:
            place(box_,
                  textLabel(localText(record_->unlockDes), 0.65f, kLockedTextColour,
                            {.align = HAlign::Center, .dimensions = {140, 0}}),
                  {middle, 62});
            // With the cascade on, the grey also reaches the children of the box that take their
            // parent's colour.
            box_->setCascadeColor(true);
            box_->setColor(kGreyed);
            break;
    }
}

// Taps

bool BarCell::onTouchBegan(const Touch& touch) {
    // Cleared first, so that a refused touch leaves nothing armed from an earlier one.
    tapArmed_ = false;
    if (!isShown() || !getParent()) return false;
    if (!getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location))) return false;
    // A card scrolled out of the list's view lies under the panel's header, which is not the card.
    for (const Node* above = getParent(); above; above = above->getParent())
        if (const auto* list = dynamic_cast<const ScrollView*>(above))
            if (!list->getViewRect().contains(touch.location)) return false;
    tapArmed_ = true;
    return true;
}

void BarCell::onTouchMoved(const Touch& touch) {
    // Coming back to the card does not arm it again; that takes a new touch.
    if (hasStrayed(touch)) tapArmed_ = false;
}

void BarCell::onTouchEnded(const Touch& touch) {
    // Reads and clears the flag in one step, so one touch gives at most one action.
    if (!std::exchange(tapArmed_, false)) return;
    const Vec2 point = box_->convertToNodeSpace(touch.location);
    // The buttons are tested before the box, because they lie on it and a tap on them would
    // otherwise open the detail screen.
    if (setOffButton_ && generousBox(setOffButton_).contains(point)) {
        playTapSound();
        chooseRace();
    } else if (recruitButton_ && generousBox(recruitButton_).contains(point)) {
        playTapSound();
        MammoxBarManager::getInstance()->recruitRace(record_, callback_);
    } else if (Rect({}, box_->getContentSize()).contains(point)) {
        playTapSound();
        present(RecruitHeroLayer::create(record_, callback_));
    }
}

void BarCell::chooseRace() {
    if (goblinKeepsGear()) {
        TipsLayer::tell(localText(kGoblinKeepsGearText));
        return;
    }
    // The answer comes later, so the lambda holds copies of the id and callback and does not need
    // this card to exist by then. If the change fails, the callback is not run and the list stays
    // as it is.
    TipsLayer::ask(localText(kConfirmChangeText), [id = raceId_, callback = callback_] {
        if (!MammoxBarManager::getInstance()->setOffRace(id)) {
            tellNotSaved();
            return;
        }
        if (callback) callback();
    });
}
