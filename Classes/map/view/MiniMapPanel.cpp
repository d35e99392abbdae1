/*
 * Builds the two kinds of frame around the scroll view and handles their touches, the Back key,
 * the scale levels and the labels. A tap on the small minimap opens the large one through
 * FloorView, and a touch outside the large one or the Back key closes it the same way. Each kind
 * creates only its own widgets, so shared methods test the type or a null pointer before they use
 * them.
 */
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/FloorCodes.h"
#include "map/view/MiniMap.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/FloorView.h"
#include "state/GameController.h"
#include "widgets/BetterScrollView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kLabelColor{248, 239, 205};
constexpr float kOverviewZoom = 0.6f;
// Used both to place the plate and to size the panel, so the two stay in step.
constexpr float kPlateOverlap = 15;
constexpr char kSmallFrame[] = "ui_minimap_bg.png";
constexpr char kPressedSmallFrame[] = "ui_minimap_bg_1.png";

constexpr int kFirstStageText = 513104;
constexpr int kStageCount = 6;
constexpr int kFloorText = 521009;
constexpr int kBossFloorText = 521010;
constexpr int kMerchantFloorText = 521011;

// The upper bounds are inclusive: a code equal to kBossFloorBase still gets the ordinary title,
// which alone contains the number.
std::string floorTitle(int floor) {
    if (floor < 1 || floor > kMerchantFloorBase + 1000) return "TEST";
    if (floor <= kBossFloorBase) return localText(kFloorText, floor);
    return localText(floor <= kMerchantFloorBase ? kBossFloorText : kMerchantFloorText);
}

void closeLargeMap() { floorView().hideAtlasMap(); }

void openLargeMap() {
    FloorView& screen = floorView();
    if (!screen.onScreen()) return;
    screen.openAtlasMap();
    // Each opening sets full size, whatever level the player left it at. The large minimap may be
    // null even after the call to open it.
    if (MiniMap* large = screen.atlasMap()) large->setMiniMapScaleLevel(MiniMapScaleLevel::FullSize);
}

}  // namespace

void MiniMap::buildLargeFrame() {
    background_ = place(this, sprite("banner_paper.png"), {}, anchor::kBottomLeft, -1);
    // The size must be known before the steps below, which place the scroll view, the cover and
    // the button by it.
    setContentSize(background_->getContentSize());
    // The limits have to admit both zooms that setMiniMapScaleLevel uses, 1 and 0.6.
    scrollView_->setZoomLimits(0.1f, 1);
    scrollView_->setPosition(getContentSize().centre() - scrollView_->getViewSize().centre());
    cover_ = place(this, sprite("banner_paper_cover_02.png"), pointOn(this, 0.5f, 0.475f), 1);

    const auto toggleScale = [this] {
        const bool fullSize = scaleLevel_ == MiniMapScaleLevel::FullSize;
        setMiniMapScaleLevel(fullSize ? MiniMapScaleLevel::Overview : MiniMapScaleLevel::FullSize);
    };
    scaleButton_ = place(this, pictureButton("ui_icon_minimap_scaledown.png", withTapSound(toggleScale)),
                         {widthOf(this), 0}, anchor::kBottomRight, 10);
    listenForClosingTouch();
}

/// The frame lies over the map, and the weather plate over the frame's top edge; together they fill the panel.
void MiniMap::buildSmallFrame() {
    background_ = place(this, sprite(kSmallFrame), {}, anchor::kBottomLeft, 1);
    Sprite* plate = place(background_, sprite("ui_tavern_weatherbg.png"), {-7, heightOf(background_) - kPlateOverlap},
                          anchor::kBottomLeft, 10);
    weatherIcon_ = place(plate, Sprite::create(), {23, heightOf(plate) / 2});
    weatherLabel_ = place(plate, textLabel("", 0.55f, kLabelColor), {101, heightOf(plate) / 2});
    // A frame 150 high with a plate 40 high gives a panel of 150 + 40 - 15 = 175. isOnPanel tests
    // against this size, so a tap on the plate counts too.
    setContentSize({widthOf(background_), heightOf(background_) + heightOf(plate) - kPlateOverlap});
    listen(kWeatherChangeEvent, [this] { setWeatherFrame(); });
    // The event reports only later changes, so the current weather is filled in at once.
    setWeatherFrame();

    scrollView_->setTouchEnabled(false);
    scrollView_->setPosition(15, 40);
    const bool english = GameController::getCurrentLanguage() == LANGUAGE_ENGLISH;
    floorLabel_ =
        place(background_, textLabel("", 0.6f, kLabelColor, {.align = HAlign::Center, .dimensions = {105, 30}}),
              {100, english ? 25 : 20});
    listenForOpeningTouch();
}

void MiniMap::listenForClosingTouch() {
    TouchListener* touches = addTouchListener(true);
    touches->began = [this](const Touch&) { return isVisible(); };
    touches->ended = [this](const Touch& touch) {
        // Both ends of the touch must lie off the panel, so dragging the map past its edge does
        // not close it.
        if (!containsWorldPoint(touch.start) && !isOnPanel(touch)) closeLargeMap();
    };
}

void MiniMap::listenForOpeningTouch() {
    const auto showPressed = [this](bool pressed) {
        background_->setFrameName(pressed ? kPressedSmallFrame : kSmallFrame);
    };
    TouchListener* touches = addTouchListener(true);
    touches->began = [=, this](const Touch& touch) {
        // Refusing the touch here keeps the frame from looking pressed for touches that began
        // elsewhere.
        if (!isVisible() || !isOnPanel(touch)) return false;
        showPressed(true);
        return true;
    };
    // The pressed look follows the finger: sliding off releases it, and sliding back presses it
    // again. Only a release on the panel opens the large minimap.
    touches->moved = [=, this](const Touch& touch) { showPressed(isOnPanel(touch)); };
    touches->cancelled = [=](const Touch&) { showPressed(false); };
    touches->ended = [=, this](const Touch& touch) {
        showPressed(false);
        if (isOnPanel(touch)) openLargeMap();
    };
}

void MiniMap::show() {
    // Changes that waited while the large minimap was hidden are settled before it becomes
    // visible.
    settle();
    resume();
    if (!MammoxBarManager::getInstance()->isInBar) setVisible(true);
    // The test for an existing listener keeps a second show() from adding another; hide() resets
    // it so that the next show() can listen again.
    if (isLarge() && !keyListener_) keyListener_ = addKeyListener([this](Key key) { onKeyReleased(key); });
    setWeatherFrame();
}

void MiniMap::hide() {
    if (keyListener_) keyListener_->remove();
    keyListener_.reset();
    pause();
    setVisible(false);
}

void MiniMap::onKeyReleased(Key key) {
    if (!isLarge() || key != Key::Back) return;
    closeLargeMap();
    input::keepKey();
}

void MiniMap::setMiniMapScaleLevel(MiniMapScaleLevel level) {
    if (!isLarge()) return;
    settle();
    scaleLevel_ = level;
    const bool fullSize = level == MiniMapScaleLevel::FullSize;
    // A scroll still under way is stopped before the zoom and offset are set anew.
    scrollView_->stopScrolling();
    scrollView_->setZoomScale(fullSize ? 1 : kOverviewZoom);
    scrollView_->setTouchEnabled(fullSize);
    if (fullSize) {
        adjustScrollWhileOpeningShadow();
    } else {
        // The overview cannot be dragged, so layers and offset both return to the origin, undoing
        // the shift made at full size.
        moveLayersTo({});
        scrollView_->setContentOffset({});
    }

    cover_->setFrameName(fullSize ? "banner_paper_cover_02.png" : "banner_paper_cover_01.png");
    // Both button states need the new picture, or the old one would appear while pressed. The
    // casts rely on the button being built by pictureButton.
    const auto* item = static_cast<MenuItemSprite*>(scaleButton_->item());
    for (Node* image : {item->getNormalImage(), item->getSelectedImage()})
        static_cast<Sprite*>(image)->setFrameName(fullSize ? "ui_icon_minimap_scaledown.png"
                                                           : "ui_icon_minimap_scaleup.png");
}

void MiniMap::setWeatherFrame() {
    // The large minimap has no weather plate, yet show() calls this for both kinds.
    if (!weatherLabel_) return;
    const WeatherSystemManager* clock = WeatherSystemManager::getInstance();
    // Stage 1 gives 0 and text 513104, stage 3 gives 2 and text 513106. Stages outside 1 to 6 fall
    // back to the first text.
    const int stagesPassed = clock->weatherStage - 1;
    weatherLabel_->setText(
        localText(kFirstStageText + (stagesPassed > 0 && stagesPassed < kStageCount ? stagesPassed : 0)));
    weatherIcon_->setFrameName(clock->isNight() ? "ui_tavern_weather_night.png" : "ui_tavern_weather_daytime.png");
}

void MiniMap::updateLevelIndicator() {
    // The label exists only on the small minimap, so on the large one this does nothing.
    if (floorLabel_) floorLabel_->setText(floorTitle(GameController::getInstance()->getCurrentFloor()));
}
