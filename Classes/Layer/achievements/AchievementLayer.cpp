/*
 * Draws the achievements as a scrolling grid of banners with a detail panel below and a total of
 * collected points above. The layer keeps one list of entries, and the table's rows, the panel and
 * the total are filled from it. A tap picks an entry, rebuilds the panel and refills the rows. The
 * panel's button leads to the manager, and after a successful collection the total, the rows and
 * the panel are built again in place. The banner size must be known and the list filled before the
 * table is made, and the table must exist before the total is placed.
 */
#include "Layer/achievements/AchievementLayer.h"

#include <cmath>

#include "foundation/CommonSounds.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "managers/achievements/AchievementManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kNormalBanner = "ui_noticeboard_banner_achievement_normal.png";
constexpr const char* kFinishedBanner = "ui_noticeboard_banner_achievement_finish.png";
constexpr Color kNameColour{248, 239, 205};
constexpr int kPointsText = 512007, kProgressText = 512008;
constexpr float kTableDrop = 105, kPanelDrop = 216;
constexpr int kFadedOpacity = 51;

// Sets the name's scale outright, so it must run after the label is made. German and Russian are
// also flattened, 0.5 wide by 0.45 high.
void scaleForLanguage(Label* name) {
    switch (GameController::getCurrentLanguage()) {
        case LANGUAGE_ENGLISH: name->setScale(0.54f); break;
        case LANGUAGE_GERMAN:
        case LANGUAGE_RUSSIAN: name->setScale(0.5f, 0.45f); break;
        default: name->setScale(0.6f);
    }
}

/// One amount on the reward plate: its icon hangs from `top` with its right edge at `right`, the number beside it.
Sprite* rewardLine(Node* plate, const char* icon, int amount, float right, float top, float scale) {
    Sprite* symbol = place(plate, scaled(sprite(icon), scale), {right, top}, anchor::kTopRight);
    // The icon is anchored by its top right corner, so its centre lies half its scaled size to the
    // left and below. The number is centred 55 to the right of that point, whatever the icon's
    // width.
    const float centreX = right - widthOf(symbol) * scale / 2, centreY = top - heightOf(symbol) * scale / 2;
    place(plate, numberLabel(std::to_string(amount), 0.7f), {centreX + 55, centreY});
    return symbol;
}

}  // namespace

// A banner

AchieveView* AchieveView::create() { return makeWithInit<AchieveView>(); }

// A new view is empty; updateView gives it its banner.
bool AchieveView::init() { return true; }

// The size comes from the picture and not from the children, so the tap test in tableCellTouched
// has the same area whichever banner is drawn.
Size AchieveView::getContentSize() const { return pictureSize(kFinishedBanner); }

// Rows are reused, so the old banner goes first. The mark and the name are children of the banner
// and leave with it. A null entry leaves the place blank, as in the last row when the entries run
// out.
void AchieveView::updateView(AchieveEntity* entry) {
    entry_ = entry;
    discard(banner_);
    if (!entry) return;

    banner_ = place(this, sprite(entry->isFinished() ? kFinishedBanner : kNormalBanner), {}, 1);
    if (entry->isFinished()) {
        const char* mark =
            entry->got ? "ui_noticeboard_achievement_icon_finish.png" : "ui_noticeboard_achievement_getreward.png";
        place(banner_, sprite(mark), {widthOf(banner_) - 6, heightOf(banner_) - 6}, 999);
    }
    Label* name = textLabel(entry->getAchieveName(), 1, kNameColour,
                            {.align = HAlign::Center, .wrap = pictureSize(kNormalBanner).width * 0.84f});
    scaleForLanguage(name);
    placeCentred(banner_, name);
}

// Drops the old effect even when `on` is true, so the animation starts afresh at each call. It
// lies at depth 0, under the banner at depth 1.
void AchieveView::setSelect(bool on) {
    discard(selection_);
    if (!on) return;
    selection_ = place(this, Skeleton::create("fx_achievementselect.json", "fx_achievementselect.atlas", 1), {}, 0);
    selection_->setAnimation(0, "equipmentchange", false);
}

// The screen

AchievementLayer* AchievementLayer::createWithCallback(std::function<void()> onCollect) {
    auto* layer = make<AchievementLayer>();
    return layer->myInit(std::move(onCollect)) ? layer : nullptr;
}

// The order counts: createView needs `bannerSize` for its measures and `entities` for its row
// count, and showAchievePoints reads the table's position.
bool AchievementLayer::myInit(std::function<void()> collected) {
    onCollect = std::move(collected);
    loadSheets({"ui_noticeboard_achievement.plist", "general_ui_symbol.plist"});
    bannerSize = pictureSize(kFinishedBanner);

    // What the store holds already, which in a run is newer than its table until the next commit.
    for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
        entities.emplace_back(entry);
    createView();
    showDetail(nullptr);
    showAchievePoints(entities);

    // Only to learn where a touch came down: the table tells which row was tapped, not where.
    TouchListener* touches = addTouchListener(false);
    touches->began = [this](const Touch& touch) {
        touchPoint_ = touch.location;
        return true;
    };
    return true;
}

// The window is 30 + 3 banner widths + 2 * 29 wide and 6 row pitches + 20 high. The delegate is
// set before the slider is made, which is why scrollViewDidScroll checks the slider for null.
void AchievementLayer::createView() {
    const Size viewSize{marginWidth + columns * bannerSize.width + (columns - 1) * columnGap,
                        marginHeight + visibleRows * (bannerSize.height + rowGap)};
    tableView = TableView::create(this, viewSize);
    tableView->setDirection(ScrollView::Direction::Vertical);
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableView->setDelegate(this);
    place(this, tableView, {windowSize().width / 2 - viewSize.width / 2, windowSize().height / 2 - kTableDrop});
    tableView->reloadData();

    const Vec2 corner = tableView->getPosition();
    scrollBar = place(this, sprite("ui_noticeboard_scroll_achievement.png"),
                      {corner.x + viewSize.width, corner.y + viewSize.height / 2}, 999);
    // Anchored by its top edge at the top of the bar, the place that matches an unscrolled list.
    scrollSlider = place(scrollBar, sprite("ui_noticeboard_scroll_slide.png"),
                         {widthOf(scrollBar) / 2, heightOf(scrollBar)}, {0.5f, 1});
}

Size AchievementLayer::cellSizeForTable(TableView*) {
    return {columns * bannerSize.width + (columns - 1) * columnGap, bannerSize.height + rowGap};
}

int AchievementLayer::numberOfCellsInTableView(TableView*) {
    // Rounds up, so a part-filled row counts: 7 entries give (7 + 2) / 3 = 3 rows, and an empty
    // list gives 2 / 3 = 0.
    return static_cast<int>((entities.size() + columns - 1) / columns);
}

// A row gets its three views once, when it is created; a dequeued row keeps them and just has its
// contents replaced. The tags run from 1, so tag - 1 is the column.
TableViewCell* AchievementLayer::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* row = table->dequeueCell();
    if (!row) {
        row = TableViewCell::create();
        for (int tag = 1; tag <= columns; ++tag) {
            const Vec2 first{bannerSize.width / 2 + marginWidth / 2, bannerSize.height / 2 + rowGap - marginHeight / 2};
            row->addChild(AchieveView::create(), 0, tag);
            row->getChildByTag(tag)->setPosition(first.x + (tag - 1) * (columnGap + bannerSize.width), first.y);
        }
    }
    fillRow(row, index);
    return row;
}

void AchievementLayer::fillRow(TableViewCell* row, int index) {
    for (int tag = 1; tag <= columns; ++tag) {
        auto* view = static_cast<AchieveView*>(row->getChildByTag(tag));
        // Row 2, tag 3 is entry 3 * 2 + 3 - 1 = 8. With 8 entries that is past the end, so the
        // view is cleared.
        const int entry = columns * index + tag - 1;
        view->updateView(entry < static_cast<int>(entities.size()) ? entities[entry].get() : nullptr);
        // Set for unselected views too, or a reused row would keep the highlight of the row it
        // showed before. The starting index of -1 matches no view.
        view->setSelect(entry == selectedIndex);
    }
}

// The table reports just the row, so the stored touch point is tested against each banner's
// rectangle in world space. A view's origin is its banner's centre, hence the half sizes. A tap in
// a gap between banners matches none and changes nothing.
void AchievementLayer::tableCellTouched(TableView*, TableViewCell* row) {
    for (int tag = 1; tag <= columns; ++tag) {
        auto* view = static_cast<AchieveView*>(row->getChildByTag(tag));
        const Size size = view->getContentSize();
        const Vec2 centre = view->convertToWorldSpace({});
        if (!Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height).contains(touchPoint_))
            continue;
        playTapSound();
        showDetail(view->entry());
        // Must be set before the reload, since fillRow reads it to place the highlight.
        selectedIndex = columns * row->getIndex() + tag - 1;
        reloadKeepingOffset();
        return;
    }
}

// Refills the visible rows and puts the scroll offset back, so that a tap or a collection does not
// move the list under the player's finger.
void AchievementLayer::reloadKeepingOffset() {
    const Vec2 offset = tableView->getContentOffset();
    tableView->reloadData();
    tableView->setContentOffset(offset);
}

// The offset runs from -range at the top of the list to 0 at its end. With a bar of 400, a slider
// of 50 and a range of 600, an offset of -300 puts the slider's top at 350 * 0.5 + 50 = 225.
void AchievementLayer::scrollViewDidScroll(ScrollView* view) {
    if (view != tableView || !scrollSlider) return;
    const float y = view->getContentOffset().y;
    const float range = view->getContentSize().height - view->getViewSize().height;
    // Leaves the slider alone when the list is dragged past either end, and avoids dividing by
    // zero when the content just fills the window.
    if (range <= 0 || y > 0 || std::abs(y) > range) return;
    const float travel = heightOf(scrollBar) - heightOf(scrollSlider);
    scrollSlider->setPositionY(travel * std::abs(y / range) + heightOf(scrollSlider));
}

// Builds the whole panel anew at each call, so a changed entry needs another call to show. The
// lower part has three forms: collected, ready to collect, or still in progress.
void AchievementLayer::showDetail(AchieveEntity* entry) {
    discard(detailPanel);
    detailPanel = place(this, sprite("ui_noticeboard_textbanner.png"),
                        {windowSize().width / 2, windowSize().height / 2 - kPanelDrop}, 10);
    if (!entry) return;
    const float width = widthOf(detailPanel), height = heightOf(detailPanel);
    place(detailPanel, sprite("ui_noticeboard_textbanner_nail.png"), {width / 2, height - 10});

    const float plateWidth = pictureSize("ui_noticeboard_textbanner_reward.png").width;
    place(detailPanel, textLabel(entry->getAchieveDes(), 0.7f, kDarkInk, {.wrap = width - plateWidth - 87}),
          {30, height / 2 + 25}, anchor::kLeft);

    Sprite* plate = place(detailPanel, sprite("ui_noticeboard_textbanner_reward.png"),
                          {width - 30 - plateWidth / 2, height / 2 + 25});
    // Lets the fading of a collected reward reach the icons and numbers on the plate as well.
    plate->setCascadeOpacity(true);
    const float right = widthOf(plate) / 2 - 13, top = heightOf(plate) / 2 + 3;
    Sprite* points = place(plate, sprite("symbol_achievementpoint.png"), {right, top}, anchor::kBottomRight);
    place(plate, numberLabel(std::to_string(entry->rewardPoints), 0.7f),
          {right - widthOf(points) / 2 + 55, top + heightOf(points) / 2});
    // Coins and gems share one line, and coins win when an entry has both.
    if (entry->rewardCoins >= 1)
        rewardLine(plate, "symbol_gaming_money.png", entry->rewardCoins, right, top - 4, 0.9f);
    else if (entry->rewardGems >= 1)
        rewardLine(plate, "symbol_gaming_diamond.png", entry->rewardGems, right, top - 4, 0.9f);

    const Vec2 stateLine{width / 2, 46};
    if (entry->got) {
        place(detailPanel, textLabel(localText(kProgressText) + std::to_string(entry->curValue), 0.7f, kDarkInk),
              stateLine);
        plate->setOpacity(kFadedOpacity);
        const char* stamp = GameController::getIsInspection() ? "ui_noticeboard_achievement_achievement_finish_cn.png"
                                                              : "ui_noticeboard_achievement_achievement_finish.png";
        // Hung on the panel and not on the plate, so it is not faded with it. The tag lets collect
        // find it again.
        detailPanel->addChild(sprite(stamp), 20, finishStampTag);
        detailPanel->getChildByTag(finishStampTag)->setPosition(plate->getPosition());
    } else if (entry->isFinished()) {
        place(detailPanel,
              pictureButton("ui_noticeboard_btn_getreward.png", [this, entry, plate] { collect(entry, plate); }),
              {width / 2, 45});
    } else {
        place(detailPanel,
              textLabel(localText(kProgressText) + std::to_string(entry->curValue) + "/" + std::to_string(entry->goal),
                        0.7f, kDarkInk),
              stateLine);
    }
}

// Goes on only when the manager answers Collected; the other answers leave the screen unchanged,
// two of them with a message.
void AchievementLayer::collect(AchieveEntity* entry, Node* plate) {
    const RefPtr<AchieveEntity> kept = entry;
    const auto collected = AchievementManager::getInstance()->collectReward(entry->achieveId);
    if (collected == AchievementManager::Collection::NotSaved) tellNotSaved();
    if (collected == AchievementManager::Collection::Held) tellSaveHeld();
    if (collected != AchievementManager::Collection::Collected) return;

    SoundController::PlaySoundWithType(kRewardSound);
    Skeleton* effect = Skeleton::create("fx_achievement_getreward.json", "fx_achievement_getreward.atlas", 1);
    effect->setSkin(GameController::getIsInspection() ? "2" : "1");
    // Reads the plate's position now, because showDetail below discards the panel that holds the
    // plate.
    place(this, effect, convertToNodeSpace(worldPositionOf(plate)), 999);
    passingEffect(effect, 0, "animation", whileAlive(this, [this] {
                      if (!detailPanel) return;
                      // Looks the stamp up when the effect ends, as the player may have chosen
                      // another entry by then and its panel may have no stamp.
                      if (Node* stamp = detailPanel->getChildByTag(finishStampTag)) stamp->setVisible(true);
                  }));

    // Comes before the refreshes below: the total counts entries with `got` equal to 1, and the
    // banner's mark and the panel choose their form by it.
    entry->got = 1;
    if (entry->rewardPoints > 0) showAchievePoints(entities);
    reloadKeepingOffset();
    showDetail(entry);
    // Hidden while the effect plays; the effect's callback shows it.
    if (Node* stamp = detailPanel->getChildByTag(finishStampTag)) stamp->setVisible(false);
    if (onCollect) onCollect();
}

// Centres the title above the table, with the sum starting at its right end and the icon ending 5
// before its left end. A title 200 wide is drawn 160 wide, so they stand 80 right and 85 left of
// the middle.
void AchievementLayer::showAchievePoints(const std::vector<RefPtr<AchieveEntity>>& list) {
    int sum = 0;
    for (const AchieveEntity* entry : list) {
        if (entry->got == 1) whole::add(sum, entry->rewardPoints);
    }
    discard(pointsNode);
    pointsNode = place(this, Node::create(), {});
    Label* title = textLabel(localText(kPointsText), 0.8f, kDarkInk);
    const float tableTop = tableView->getPositionY() + tableView->getViewSize().height;
    const float y = tableTop + 17 + heightOf(title) * 0.8f / 2;
    place(pointsNode, title, {windowSize().width / 2, y});
    const float halfWidth = widthOf(title) * 0.8f / 2;
    place(pointsNode, textLabel(std::to_string(sum), 0.8f, kDarkInk), {windowSize().width / 2 + halfWidth, y},
          anchor::kLeft);
    place(pointsNode, sprite("symbol_achievementpoint.png"), {windowSize().width / 2 - halfWidth - 5, y},
          anchor::kRight);
}
