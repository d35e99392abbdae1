/*
 * Builds the cards of the daily dungeon's list and the buttons of its stages, and handles taps on
 * both. A card reports by event: one when its countdown has run out, another with its type when it
 * is chosen, and the layer that listens rebuilds the list or opens the stages. A stage button
 * starts the run itself. Both take touches through listenForPress, which adds the pressed look to
 * an ordinary tap.
 */
#include "Layer/town/EndlessCell.h"

#include <algorithm>

#include "Layer/common/LongWords.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/DifficultyIcons.h"
#include "Layer/town/TownsGateLayer.h"
#include "engine/core/Clock.h"
#include "foundation/DataController.h"
#include "managers/town/TownGates.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kNoteInk{90, 65, 50};
/// The part of the screen in which the lists show their cells.
constexpr Rect kListWindow{58, 153, 524, 825};

struct Card {
    const char* banner;
    int title, text, note;
    /// How much lower the lettering stands than on a tall banner.
    float drop;
};

// Indexed by the number of ENDLESS_CELL_TYPE, so the rows must keep the order normal, hard, gold,
// equipment.
constexpr Card kCards[] = {
    {"ui_modeselect_banner_1.png", 513052, 513056, 513060, 23},
    {"ui_modeselect_banner_1.png", 513053, 513057, 513061, 23},
    {"ui_daily_banner_1.png", 513054, 513058, 513062, 0},
    {"ui_daily_banner_1.png", 513055, 513059, 513063, 0},
};

/// A cell of a list: it looks pressed while a finger is on it, and lets the list scroll.
void listenForPress(Node* cell, std::function<void(bool)> showPressed, std::function<void()> action) {
    TouchListener* listener = onTap(
        cell, [](Vec2) { return true; }, std::move(action));
    // The handler that onTap installed is captured before it is replaced, and called from the new
    // one. Without that call the tap would lose its own bookkeeping.
    listener->began = [cell, showPressed, arm = listener->began](const Touch& touch) {
        // A cell scrolled out of view still has a place on the screen, so the touch must also lie
        // in the list's window: x from 58 to 582 and y from 153 to 978.
        if (!cell->containsWorldPoint(touch.location) || !kListWindow.contains(touch.location)) return false;
        showPressed(true);
        return arm(touch);
    };
    listener->ended = [showPressed, tap = listener->ended](const Touch& touch) {
        showPressed(false);
        tap(touch);
    };
    // A cancelled touch does not come through ended, so the pressed look has to be taken back here
    // as well.
    listener->cancelled = [showPressed](const Touch&) { showPressed(false); };
}

Node* fillWith(Node* cell, const char* picture) {
    cell->setContentSize(pictureSize(picture));
    cell->setAnchorPoint(anchor::kCentre);
    return placeCentred(cell, sprite(picture));
}

}  // namespace

// The cards

const char* EndlessCell::iconOf(ENDLESS_CELL_TYPE type) {
    switch (type) {
        case ENDLESS_CELL_TYPE::Normal: return stageIcon(TOLM_DIFFICULTY_NORMAL);
        case ENDLESS_CELL_TYPE::Hard: return stageIcon(TOLM_DIFFICULTY_NIGHTMARE);
        case ENDLESS_CELL_TYPE::Gold: return "ui_daily_icon_gold.png";
        default: return "ui_daily_icon_equipment.png";
    }
}

// Meant for the two timed cards: any type but Gold reads the equipment card's time stamp.
int EndlessCell::secondsLeft(ENDLESS_CELL_TYPE type) {
    const long long opened = type == ENDLESS_CELL_TYPE::Gold ? DataController::getEndlessGoldTime()
                                                             : DataController::getEndlessEquipmentTime();
    return run_entry::timedCardSecondsLeft(opened, clock::nowSeconds());
}

// The timed cards have no stages, so they give 0.
int EndlessCell::openStages(ENDLESS_CELL_TYPE type) {
    if (type != ENDLESS_CELL_TYPE::Normal && type != ENDLESS_CELL_TYPE::Hard) return 0;
    return run_entry::openDailyStages(type == ENDLESS_CELL_TYPE::Hard);
}

bool EndlessCell::init(ENDLESS_CELL_TYPE type) {
    type_ = type;
    const Card& card = kCards[static_cast<int>(type)];
    // This gives the cell the size of its banner, so it must come before the width is read. On the
    // cards with a drop of 23 the title stands at 228 - 23 = 205.
    banner_ = fillWith(this, card.banner);
    const float width = widthOf(this);
    const bool isWordy = hasLongWords() || GameController::getCurrentLanguage() == LANGUAGE_ENGLISH;

    place(banner_, sprite(iconOf(type)), {115, 125 - card.drop});
    place(banner_, textLabel(localText(card.title), isWordy ? 0.9f : 1, {55, 33, 18}), {width / 2, 228 - card.drop});
    place(banner_, textLabel(localText(card.text), 0.55f, {114, 98, 61}, {.align = HAlign::Center, .wrap = width - 40}),
          {width / 2, 194 - card.drop});
    place(banner_, textLabel(localText(card.note), 0.7f, kNoteInk, {.wrap = 0.6f * width}), {188, 93 - card.drop},
          anchor::kBottomLeft);
    place(banner_, sprite("ui_daily_decoration.png"), {}, anchor::kBottomLeft);
    place(banner_, sprite("ui_daily_decoration.png"), {width, 0}, anchor::kBottomRight)->setFlippedX(true);
    addCostRow(isWordy ? 0.65f : 0.75f);

    if (type == ENDLESS_CELL_TYPE::Gold || type == ENDLESS_CELL_TYPE::Equipment) {
        // The time is read once and then counted down by the schedule. Gold and Equipment are the
        // types that get a timeLabel_, and choose tells a timed card by it.
        remaining_ = secondsLeft(type);
        timeLabel_ = place(banner_, textLabel(transformationTimeString(), 0.6f, kNoteInk), {115, 70 - card.drop});
        schedule("updateTimeLabel", 1, [this] { updateTimeLabel(); });
    }
    addTouchEvent();
    return true;
}

void EndlessCell::addCostRow(float scale) {
    const Vec2 middle{widthOf(this) / 2, 30};
    place(banner_, textLabel(localText(513073), scale, kNoteInk), middle, anchor::kRight);
    place(banner_, scaled(sprite("symbol_gaming_daily.png"), 0.65f), middle + Vec2{22, 0});
    place(banner_, textLabel(std::to_string(run_entry::kDailyEntryCost), scale, kNoteInk), middle + Vec2{42, 0},
          anchor::kLeft);
}

std::string EndlessCell::transformationTimeString() const {
    return GameController::transformationTimeString(remaining_);
}

void EndlessCell::updateTimeLabel() {
    // The old value is tested. With 1 second left, this tick shows 0 and the next one posts the
    // refresh. The listener may remove this card while it rebuilds the list, so nothing of the
    // card is touched after the post.
    if (remaining_-- < 1) return events::post(kEndlessRefreshEvent);
    timeLabel_->setText(transformationTimeString());
}

void EndlessCell::addTouchEvent() {
    const auto showPressed = [this](bool pressed) {
        // The cover is a child of the cell and not of the banner, so it must be scaled separately.
        // It is looked up at each press because the list adds it after init, and cards without one
        // give null.
        for (Node* part : {banner_, getChildByTag(kCoverTag)}) {
            if (part) part->setScale(pressed ? 1.03f : 1);
        }
    };
    listenForPress(this, showPressed, withTapSound([this] { choose(); }));
}

void EndlessCell::choose() const {
    if (timeLabel_) return;
    // Whether an entry is left, and which stages are open, is read as the save holds it.
    const std::optional<town_gates::DailyOffer> offer = town_gates::dailyOffer(type_ == ENDLESS_CELL_TYPE::Hard);
    if (!offer) return;
    // Payment is checked before the stages, so a hard card with no open stage still tells that no
    // entry can be paid. If one can, a tap on such a card does nothing.
    if (!offer->payable) {
        TipsLayer::tell(localText(513074));
    } else if (type_ == ENDLESS_CELL_TYPE::Normal || (type_ == ENDLESS_CELL_TYPE::Hard && offer->openStages > 0)) {
        events::postValue(kEndlessStageEvent, static_cast<int>(type_));
    }
}

// The stage buttons

bool DifficultBtnCell::init(int difficulty) {
    // Values above the last hard stage are cut to it. The label counts each card from 1, so
    // difficulty kEndlessStages + 3 reads as stage 3, while difficulty_ keeps the full number for
    // the run.
    difficulty_ = std::min(difficulty, 2 * kEndlessStages);
    const int stage = difficulty_ > kEndlessStages ? difficulty_ - kEndlessStages : difficulty_;
    Node* picture = fillWith(this, "ui_stageselect_btn_normalstage.png");
    placeCentred(picture, textLabel(localText(513064, stage), hasLongWords() ? 0.55f : 0.7f, {248, 239, 205}));
    listenForPress(
        this, [picture](bool pressed) { picture->setScale(pressed ? 1.1f : 1); }, withTapSound([this] { startRun(); }));
    return true;
}

void DifficultBtnCell::startRun() const {
    // The difficulty is handed over before the run is started, as startRunAt is not given it.
    run_entry::askForDaily(difficulty_);
    startRunAt(1);
}
