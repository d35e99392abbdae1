/*
 * Builds the page about the maker and the buttons of its other games, all placed on a node that
 * has the size of the banner. init sets up that node and the fixed texts; initMoreGame adds the
 * games to it and so has to run after init. A tapped button is matched to its game by the item's
 * tag, which holds the entry id. A tap on the featured game either collects the install reward or
 * opens the download page, and its status picture is set anew after a payout.
 */
#include "Layer/moregames/DiscoveryLayer.h"

#include "Layer/common/TipsLayer.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "foundation/CommonUtils.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "net/web/DiscoveryDataManager.h"
#include "net/web/MoreGameItemData.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"

using namespace engine;

namespace {

/// Heights on the panel are given out of this many points.
constexpr float kPanelUnits = 444;
constexpr float kRowStep = 110;
constexpr int kRewardText = 700066;
constexpr Color kHeadingInk{57, 42, 0};
constexpr Color kLineInk{106, 84, 46};

// One heading on the page and the line under it, with the height in panel units.
struct AboutRow {
    int heading;
    float y;
    int lineText;  ///< 0: the line is the maker's account picture
};

constexpr AboutRow kAbout[] = {{521044, 319, 521073}, {521046, 263, 0}, {521048, 205.5f, 0}, {521050, 151, 521074}};

DiscoveryDataManager& moreGames() { return *DiscoveryDataManager::shareDiscoveryDataManager(); }

/// The spacing between a heading and its line, which follows the window's height.
float headingGap() { return static_cast<float>(static_cast<int>(windowSize().height / 1136 * 33.6f)); }

/// A game's picture as a button; none when its picture cannot be loaded.
Button* gameButton(const MoreGameItemData& entry, MenuCallback action) {
    // The existence check keeps a missing file from being loaded at all; the width check below
    // catches a picture that loaded empty.
    Sprite* picture = files::exists(entry.picname) ? Sprite::createWithFile(entry.picname) : nullptr;
    if (!picture || picture->getContentSize().width <= 0) return nullptr;
    Button* button = Button::create(MenuItemSprite::create(picture, nullptr, std::move(action)));
    // moreGameClick finds the entry again by this tag.
    button->item()->setTag(entry.id);
    return button;
}

}  // namespace

DiscoveryLayer* DiscoveryLayer::create() {
    auto* page = make<DiscoveryLayer>();
    return page->init() ? page : nullptr;
}

// Turns a share of the width and a height in panel units into points on the panel: (0.5, 222) is
// its centre. It reads contentNode's size, so that must be set first.
Vec2 DiscoveryLayer::onPanel(float x, float y) const {
    return {widthOf(contentNode) * x, heightOf(contentNode) * y / kPanelUnits};
}

bool DiscoveryLayer::init() {
    loadSheets({"ui_bg_missionboard.plist", "ui_camp_moregame.plist", "ui_camp_moregame_diamond_language.plist"});
    if (!BaseLayer::init()) return false;
    GameController::getInstance()->httpRequestMainProfile();

    banner = sprite("ui_noticeboard_banner.png");
    contentNode = Node::create();
    // The node takes the banner's size before anything else is placed, as onPanel measures by it.
    contentNode->setContentSize(banner->getContentSize());
    contentNode->setAnchorPoint(anchor::kCentre);
    place(this, contentNode, windowCentre());
    placeCentred(contentNode, banner);

    place(contentNode, sprite("ui_moregame_bg_line_android.png"), onPanel(0.5f, 386));
    initAbout();
    place(contentNode, sprite("ui_moregame_bg_logo.png"), onPanel(0.5f, 33));

    // The page takes the touches itself, so that one outside the banner can close it.
    TouchListener* touches = swallowTouches(this);
    touches->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    return true;
}

void DiscoveryLayer::initAbout() {
    const float gap = headingGap();
    for (const AboutRow& row : kAbout) {
        place(contentNode, textLabel(localText(row.heading), 0.84f, kHeadingInk), onPanel(0.5f, row.y));
        // The cast gives both branches of the choice one type, since a label and a sprite are
        // different classes.
        Node* line = row.lineText ? static_cast<Node*>(textLabel(localText(row.lineText), 0.96f, kLineInk))
                                  : scaled(sprite("text_weibo_orvanetech.png"), 1.2f);
        // The gap is in points already, so it is taken off after onPanel has converted the height.
        place(contentNode, line, onPanel(0.5f, row.y) - Vec2(0, gap));
    }
}

void DiscoveryLayer::initMoreGame() {
    // Splits the list in two: the featured game gets the large spot, the rest share one row.
    // Entries without a picture file are left out first, so they do not count when the row is
    // centred.
    std::vector<MoreGameItemData*> row;
    for (const auto& entry : moreGames().getMoreGameArr()) {
        if (entry->picname.empty() || !files::exists(entry->picname)) continue;
        if (entry->id == MoreGameItemData::kFeatured) {
            // A plain pointer into the manager's list, which owns the entry.
            featuredEntry = entry.get();
        } else {
            row.push_back(entry.get());
        }
    }
    const auto click = [this](MenuItem* item) { moreGameClick(item); };

    if (featuredEntry) {
        if (Button* button = gameButton(*featuredEntry, click)) {
            place(contentNode, button, onPanel(0.5f, 353.5f));
            // Lies one level above the button and shows the reward state. It exists only together
            // with the button, hence the null check in refreshBigStatus.
            statusButton = place(contentNode, sprite("ui_moregame_btn_download.png"), onPanel(0.5f, 353.5f), 1);
            refreshBigStatus();
        }
    }
    // Centres the row: three games stand at -110, 0 and +110 from the middle, two at -55 and +55.
    const float firstX = widthOf(contentNode) / 2 - (static_cast<float>(row.size()) - 1) * kRowStep / 2;
    // Counts the buttons made, not the entries seen, so an entry without a button leaves no hole.
    int placed = 0;
    for (const MoreGameItemData* entry : row) {
        Button* button = gameButton(*entry, click);
        if (!button) continue;
        place(contentNode, button, {firstX + static_cast<float>(placed++) * kRowStep, onPanel(0, 257).y});
    }
}

void DiscoveryLayer::moreGameClick(MenuItem* sender) {
    playTapSound();
    const int tag = sender->getTag();
    for (const auto& entry : moreGames().getMoreGameArr()) {
        if (entry->id != tag) continue;
        // With the reward ready, the tap collects it and does not open the download page. In any
        // other state the featured game acts like the rest.
        if (tag == MoreGameItemData::kFeatured &&
            moreGames().calculationMoreGameStatus() == DiscoveryDataManager::kGetBonus) {
            int diamonds = 0;
            // Only Given goes on to the message, the new status and the report. The other results
            // return early, and NotSaved and Held tell the player why.
            if (const auto bonus = moreGames().collectInstallBonus(diamonds);
                bonus != DiscoveryDataManager::Bonus::Given) {
                if (bonus == DiscoveryDataManager::Bonus::NotSaved) tellNotSaved();
                if (bonus == DiscoveryDataManager::Bonus::Held) tellSaveHeld();
                return;
            }
            TipsLayer::createSingle(localText(kRewardText, diamonds), {}, {}, "CENTER")->show();
            // The state is worked out again, so the picture follows the collected reward.
            refreshBigStatus();
            UMengUtil::reward(REWARD::MoreGames, diamonds);
            return;
        }
        CommonUtils::openUrl(entry->downloadURL);
    }
}

void DiscoveryLayer::refreshBigStatus() {
    // No featured button was made, so there is nothing to update.
    if (!statusButton) return;
    switch (moreGames().calculationMoreGameStatus()) {
        case DiscoveryDataManager::kDownloadWithBonus:
            statusButton->setFrameName("ui_moregame_btn_downloadwithbonus.png");
            break;
        case DiscoveryDataManager::kGetBonus: statusButton->setFrameName("ui_moregame_btn_getbonus.png"); break;
        // Each remaining state shows the plain download picture.
        default: statusButton->setFrameName("ui_moregame_btn_download.png");
    }
}

bool DiscoveryLayer::onTouchBegan(const Touch& touch) {
    // A touch on the banner leaves the page open. The touch is claimed in both cases.
    if (!banner->containsWorldPoint(touch.location)) removeFromParent();
    return true;
}
