/*
 * Shows the announcements of one tab at a time as a scrolling column of panels on a banner. Both a
 * tab press and a toggled panel end in `refreshPanel`, which throws the old list away and builds a
 * new one from the manager's records. Whether a panel is open is kept in those records, so it
 * outlives the panels themselves. A tap that starts and ends outside the board closes the layer.
 */
#include "Layer/announcements/AnnouncementLayer.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "foundation/Text.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr int kNoAnnouncementsText = 700150;
constexpr int kActivityTabTag = 100;
constexpr int kGameTabTag = 200;
constexpr Size kListSize{480, 718};
/// The panels start this far below the top of the list.
constexpr float kListTopGap = 5;

// Returns a reference into the manager, so a caller that needs the list to stay as it is must copy
// it.
const AnnouncementList& listOf(AnnouncementLayerType tab) {
    const AnnouncementManager& manager = *AnnouncementManager::getInstance();
    return tab == ANNOUNCEMENT_LAYER_ACTIVITY ? manager.activityAnnouncements : manager.gameAnnouncements;
}

/// A tab shows its own picture while it is the one shown, which is when it cannot be pressed.
Button* tabButton(const char* picture, const char* shownPicture, int tag, MenuCallback action) {
    Button* tab = pictureButton(picture, std::move(action), {.disabled = shownPicture, .pressedScale = 1});
    // The tag goes on the inner menu item because that is what `clickFunction` receives and reads.
    tab->item()->setTag(tag);
    return tab;
}

}  // namespace

AnnouncementLayer* AnnouncementLayer::create() {
    auto* board = make<AnnouncementLayer>();
    return board->init() ? board : nullptr;
}

AnnouncementLayer::~AnnouncementLayer() = default;

bool AnnouncementLayer::init() {
    loadSheets({"ui_bg_missionboard.plist", "ui_announcement_btn2.plist", "ui_announcement2.plist"});
    BaseLayer::init();
    ColorLayer* shade = place(this, ColorLayer::create({0, 0, 0, 128}), {0, 0});
    TouchListener* touches = shade->addTouchListener(true);
    touches->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    touches->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    place(this, ColorLayer::create({30, 30, 30, 170}), {0, 0});
    // The banner has to exist before the first `refreshPanel`, which hangs the list or the empty
    // message on it.
    banner_ = place(this, sprite("ui_noticeboard_banner.png"), windowCentre());

    refreshPanel(true);

    const auto click = [this](MenuItem* item) { clickFunction(item); };
    activityTab_ =
        place(banner_, tabButton("ui_gonggao_activity_02.png", "ui_gonggao_activity_01.png", kActivityTabTag, click),
              pointOn(banner_, 0.3f, 0) + Vec2(0, 63));
    gameTab_ = place(banner_, tabButton("ui_gonggao_game_02.png", "ui_gonggao_game_01.png", kGameTabTag, click),
                     pointOn(banner_, 0.7f, 0) + Vec2(0, 63));
    // Matches the initial `currentTab`, the game tab, whose list has just been built.
    gameTab_->setEnabled(false);
    // Level 2 puts this picture above the list, which is placed on the banner without a level of
    // its own.
    overlay_ = place(banner_, sprite("ui_gonggao_up.png"), {32, 130}, anchor::kBottomLeft, 2);

    TouchListener* swallowAll = addTouchListener(true);
    swallowAll->began = [](const Touch&) { return true; };
    return true;
}

void AnnouncementLayer::clickFunction(MenuItem* item) {
    playTapSound();
    switch (item->getTag()) {
        case kGameTabTag:
            activityTab_->setEnabled(true);
            gameTab_->setEnabled(false);
            currentTab = ANNOUNCEMENT_LAYER_GAME;
            break;
        case kActivityTabTag:
            activityTab_->setEnabled(false);
            gameTab_->setEnabled(true);
            currentTab = ANNOUNCEMENT_LAYER_ACTIVITY;
            break;
        default: return;
    }
    refreshPanel(true);
}

void AnnouncementLayer::refreshPanel(bool openFirst) {
    if (scrollView) {
        // The offset must be read before the view is removed; the new list is built with it, so
        // that toggling a panel does not lose the reader's place.
        savedOffset = scrollView->getContentOffset();
        scrollView->removeFromParent();
        scrollView = nullptr;
    }
    // These pointers belong to the list just removed, so they are dropped along with it.
    panels.clear();
    discard(emptyLabel_);

    // A copy: the records stay while an answer replaces the manager's lists.
    const AnnouncementList announcements = listOf(currentTab);
    if (announcements.empty()) {
        emptyLabel_ =
            place(banner_, textLabel(localText(kNoAnnouncementsText), 1.1f, {50, 36, 3}), pointOn(banner_, 0.5f, 0.5f));
        listHeight = 0;
        return;
    }

    float panelsHeight = 0;
    for (const auto& announcement : announcements) {
        // The first panel is recognised by `panels` still being empty. Opening it writes to the
        // shared record as well, so a later `refreshPanel(false)` finds it open and leaves it so.
        const bool open = openFirst && panels.empty() ? (announcement->isOpen = true) : announcement->isOpen;
        panels.push_back(AnnouncementPanelCell::create(announcement, currentTab, open,
                                                       whileAlive(this, [this] { refreshPanel(false); })));
        panelsHeight += heightOf(panels.back());
    }
    // The list is at least as tall as its window: three panels of 80 make 240, which becomes 718.
    listHeight = std::max(panelsHeight, kListSize.height);

    Node* rows = Node::create();
    float offset = kListTopGap;
    for (AnnouncementPanelCell* panel : panels) {
        // Rows hang downwards from zero and are placed by their bottom edge, so the height is
        // added first. With panels of 80 and 200, the first has its bottom at -85 and the second
        // at -285.
        offset += heightOf(panel);
        place(rows, panel, {1, -offset}, anchor::kBottomLeft);
    }
    scrollView = place(banner_, verticalList(kListSize, rows, listHeight, savedOffset),
                       {widthOf(banner_) / 2 - kListSize.width / 2, 131});
    scrollView->setDelegate(this);
}

Rect AnnouncementLayer::boardArea() const {
    const Size window = windowSize();
    const float bannerHeight = heightOf(banner_);
    // The terms cancel out to a rectangle of 540 by the banner's height in the centre of the
    // window. In a window 640 wide it runs from x 50 to 590.
    return {window.width / 2 - 320 + 50, window.height / 2 - 568 + (1136 - bannerHeight) / 2, 540, bannerHeight};
}

bool AnnouncementLayer::onTouchBegan(const Touch& touch) {
    closeArmed = !boardArea().contains(touch.location);
    return true;
}

void AnnouncementLayer::onTouchMoved(const Touch& touch) {
    // A drag that began outside no longer counts as a tap, even if it also ends outside.
    if (hasStrayed(touch)) closeArmed = false;
}

void AnnouncementLayer::onTouchEnded(const Touch& touch) {
    // The flag is cleared with every touch that ends, and the layer goes only if the touch ends
    // outside too.
    if (std::exchange(closeArmed, false) && !boardArea().contains(touch.location)) removeFromParent();
}
