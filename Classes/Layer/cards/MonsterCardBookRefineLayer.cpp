/*
 * Draws the card book's progress, the gains of its next level and the two refines, and carries out
 * the refine that is pressed. `refreshView` clears the panel and builds it again from the
 * manager's state, so no label is ever updated in place. A successful refine comes back to it with
 * animation on, where `shownLevel_` tells a raised level from mere experience.
 */
#include "Layer/cards/MonsterCardBookRefineLayer.h"

#include <algorithm>

#include "Layer/cards/CardWidgets.h"
#include "Layer/common/FilterSprite.h"
#include "Layer/common/TipsLayer.h"
#include "engine/render/ProgressNode.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kPale{251, 255, 240}, kInk{82, 67, 28}, kGainInk{78, 61, 22}, kCountInk{57, 42, 4};
constexpr Color kNoneLeftInk{255, 20, 20}, kGreyPriceInk{180, 180, 180};
constexpr int kRefinesADay = MonsterCardManager::kRefinesADay;
constexpr int kTooLittleGold = 700019;

// Fetched at each use, so the screen keeps no copy of the book's state besides `shownLevel_`.
MonsterCardManager& manager() { return *MonsterCardManager::getInstance(); }

/// The two kinds differ only in these.
struct RefineKind {
    MONSTER_CARD_UPGRADE_TYPE type;
    const char* button;
    const char* price;
    const char* gain;
    int gainText;
    float plateX, buttonX, greyX;
};

// `width` moves only the diamond kind, which is placed from the panel's right edge. `refine` needs
// nothing but the type and so passes 0.
RefineKind kindOf(bool gold, float width) {
    if (gold)
        return {MONSTER_CARD_UPGRADE_TYPE::Ordinary,
                "ui_card_btn_1_refine_02.png",
                "goldconsume",
                "goldexp",
                560033,
                132,
                132,
                132};
    return {MONSTER_CARD_UPGRADE_TYPE::Special,
            "ui_card_btn_1_refine_01.png",
            "diamondconsume",
            "diamondexp",
            560034,
            width - 122,
            width - 122,
            width - 132};
}

Label* line(int textId, int number) { return textLabel(localText(textId, number), 0.6f, kInk); }

}  // namespace

MonsterCardBookRefineLayer* MonsterCardBookRefineLayer::create() {
    auto* screen = make<MonsterCardBookRefineLayer>();
    screen->initView();
    return screen;
}

bool MonsterCardBookRefineLayer::initView() {
    loadSheets({"card_ui.plist"});
    panel_ = cards::modalPanel(this, "ui_card_bg_05.png");
    // Set before any refine, so that the first animated refresh compares with the level the screen
    // opened at.
    shownLevel_ = manager().cardBookLevel;
    refreshView(false);
    TouchListener* touches = addTouchListener(true);
    // Claiming the touch is what brings its end to the handler below.
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this](const Touch& touch) {
        // The panel's rectangle is rebuilt around the window's centre, because touches come in
        // window coordinates. A 500 by 600 panel centred on (320, 480) starts at (70, 180); a
        // touch that ends outside it closes the screen.
        const Size size = panel_->getContentSize();
        const Vec2 centre = windowCentre();
        const Rect panel{{centre.x - size.width / 2, centre.y - size.height / 2}, size};
        if (!panel.contains(touch.location)) removeFromParent();
    };
    return true;
}

void MonsterCardBookRefineLayer::refreshView(bool animate) {
    panel_->stopAllActions();
    panel_->removeAllChildren();
    const MonsterCardManager& book = manager();
    const int level = book.cardBookLevel;
    // All that follows describes the step to `level + 1`, so at the top level nothing is drawn
    // after the clearing.
    if (level >= MonsterCardManager::kTopBookLevel) return;
    const float width = widthOf(panel_), height = heightOf(panel_);
    const int need = book.bookConfig[level]["exp"].asInt();
    const int experience = book.cardBookExp;

    Sprite* picture = place(panel_, scaled(sprite("ui_card_book_02.png"), 0.6f), {width / 2, height - 97});
    Sprite* frame = place(panel_, sprite("ui_card_grade_01.png"), {63, height - 190}, 2);
    place(frame, numberLabel(std::to_string(level), 0.6f, kPale, 0), frame->getContentSize().centre() + Vec2{1, 0});
    Sprite* track = place(panel_, sprite("ui_card_splitline_03.png"),
                          {frame->getPositionX() - 15, frame->getPositionY()}, anchor::kLeft);
    const float trackMiddle = track->getPositionX() + widthOf(track) / 2;
    auto* bar = ProgressNode::createBar(sprite("ui_card_splitline_05.png"), {0, 0}, {1, 0});
    // Anchored by its left edge, the bar is moved back by half its width to sit centred on the
    // track.
    place(panel_, bar, {trackMiddle - widthOf(bar) / 2, track->getPositionY() - 1.5f}, anchor::kLeft);
    // Experience 30 of 120 gives 25. A need of 0 counts as 1 to avoid dividing by zero, and more
    // experience than needed stops at 100.
    bar->setPercentage(
        std::min(100.0f * static_cast<float>(experience) / static_cast<float>(std::max(need, 1)), 100.0f));
    place(panel_, numberLabel(formatText("%d/%d", experience, need), 0.55f, kPale, 0),
          {width / 2 + 20, frame->getPositionY() - 2});

    place(panel_, textLabel(localText(560023), 0.6f, kInk, {.align = HAlign::Center, .wrap = 350}), {width / 2, 304});
    Sprite* divider = place(panel_, sprite("ui_card_line_03.png"), {width / 2, 258});
    Label* next = place(divider, textLabel(localText(560024), 1, kInk), {widthOf(divider) / 2, 8});
    // Keeps a long translation within 120: a label 200 wide gets 0.6, while one 100 wide would get
    // 1.2 and is held at 0.75.
    next->setScale(std::min(0.75f, 120 / std::max(widthOf(next), 1.0f)));
    place(panel_, line(560025, level + 1), {width / 2, 232});
    const int moreSlots = book.castingSlotsAt(level + 1) - book.castingSlotsAt(level);
    // The next line's distance below 232. With a casting slot line the mosaic line goes to 184;
    // without one it moves up to 208 and leaves no gap.
    float offset = 24;
    if (moreSlots > 0) {
        place(panel_, line(560026, moreSlots), {width / 2, 208});
        offset = 48;
    }
    int moreMosaic = 0;
    // Counts the slots that open exactly at the next level; those of lower or higher levels are
    // left out.
    for (const Table slot : book.mosaicConfig) moreMosaic += slot["cardbookLevel"].intOr(0) == level + 1 ? 1 : 0;
    if (moreMosaic > 0) place(panel_, line(560027, moreMosaic), {width / 2, 232 - offset});

    buildRefine(true);
    buildRefine(false);

    // Only a refresh after a refine plays effects. The new level is compared with the last one
    // shown before `shownLevel_` takes it over, otherwise a rise would never be seen.
    if (animate) {
        const bool raised = level > shownLevel_;
        place(panel_, passingEffect("mostercard_jinglian_levelup", raised ? "trigger_2" : "trigger_1"),
              {trackMiddle, track->getPositionY()});
        if (raised) place(panel_, passingEffect("mostercard_jinglian_booklight", "trigger"), picture->getPosition());
        shownLevel_ = level;
    }
}

void MonsterCardBookRefineLayer::buildRefine(bool gold) {
    const MonsterCardManager& book = manager();
    const RefineKind kind = kindOf(gold, widthOf(panel_));
    const int left = book.refinesLeftToday(kind.type);
    // Refines already used today, worked back from those left; it selects the config row below.
    const int count = kRefinesADay - left;
    const bool noneLeft = left == 0;
    Sprite* plate = place(panel_, sprite("ui_card_title_05.png"), {kind.plateX, 125});
    placeCentred(plate,
                 numberLabel(formatText("%d/%d", left, kRefinesADay), 0.6f, noneLeft ? kNoneLeftInk : kCountInk, 0));

    // Rows count from 1, and the one shown is the next refine's. Were the limit 5 with 3 left,
    // `count` would be 2 and the row 3; with none left, 6 is held at 5 and the last row stays on
    // view in grey.
    const Table entry = book.refineConfig[std::min(count + 1, kRefinesADay)];
    const Vec2 at{noneLeft ? kind.greyX : kind.buttonX, 86};
    // Once the day's refines are used up, a bare picture without an action replaces the button, so
    // there is nothing to press.
    if (noneLeft) {
        FilterSprite* greyed = place(panel_, cards::filterSprite(kind.button), at);
        cards::grey(greyed);
    } else {
        place(panel_, cards::plainButton(kind.button, [this, gold] { refine(gold); }), at);
    }
    place(panel_, numberLabel(std::to_string(entry[kind.price].asInt()), 0.7f, noneLeft ? kGreyPriceInk : kPale, 0),
          {at.x - 13, at.y});
    place(panel_,
          textLabel(localText(kind.gainText, entry[kind.gain].asInt()), 0.55f, kGainInk,
                    {.align = HAlign::Center, .wrap = 160}),
          {kind.plateX, 43});
}

// Spends through the manager and acts on its answer: 0 redraws with effects, while a save that
// failed or is held gets its own notice for both kinds. The remaining codes are read per kind, 1
// for gold and 2 for diamonds; any other pairing ends without a message.
void MonsterCardBookRefineLayer::refine(bool gold) {
    // Diamonds sound at once, whatever the answer; gold sounds here only along with its shortage
    // notice.
    if (!gold) playTapSound();
    const int result = manager().addCardBookExp(kindOf(gold, 0).type);
    if (result == 0) return refreshView(true);
    if (result == MonsterCardManager::kNotSaved || result == MonsterCardManager::kHeld) {
        result == MonsterCardManager::kHeld ? tellSaveHeld() : tellNotSaved();
        return;
    }
    if (gold && result == 1) {
        playTapSound();
        TipsLayer::createSingle(localText(kTooLittleGold), "", {}, "CENTER")->show();
    }
    // Too few diamonds offers a way to the store, whereas too little gold only tells the player.
    if (!gold && result == 2) {
        TipsLayer::createNormal(
            localText(kTooFewDiamondsText), "", [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); }, {},
            "CENTER")
            ->show();
    }
}
