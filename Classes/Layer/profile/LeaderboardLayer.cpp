/*
 * Builds the leaderboard screen: a row of four tabs, the table, and a box with the player's server
 * id. A tab's index ties everything together, as it gives the menu tag, the entry of tabTypes and
 * so the board to request. Pressing a tab goes through selectTabAtIndex, which hands over to the
 * fetching, caching and time-out of OnlineBoard. The first board is requested when the enter
 * transition has finished, not in init.
 */
#include "Layer/profile/LeaderboardLayer.h"

#include <map>

#include "Layer/profile/BoardRow.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "Layer/profile/RankIdBox.h"
#include "engine/ui/Menu.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "net/NetworkManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The order of the tabs from left to right. A tab's index here is also its offset from
// kFirstTabTag, so index 2 is Gold with tag 79.
constexpr LeaderboardType kTabOrder[] = {LeaderboardType::HeroLevel, LeaderboardType::EquipmentScore,
                                         LeaderboardType::Gold, LeaderboardType::AchievementPoints};
constexpr int kTabCount = static_cast<int>(std::size(kTabOrder));
constexpr float kTabGap = 10;

// The part of the button picture names that differs per board: Gold gives
// "ui_noticeboard_btn_rank_money_1.png". Each type in kTabOrder needs an entry, since init looks
// it up with at(), which throws on a missing key.
const std::map<LeaderboardType, const char*>& tabNames() {
    static const std::map<LeaderboardType, const char*> names = {{LeaderboardType::HeroLevel, "level"},
                                                                 {LeaderboardType::AchievementPoints, "achievement"},
                                                                 {LeaderboardType::EquipmentScore, "equipment"},
                                                                 {LeaderboardType::Gold, "money"}};
    return names;
}

}  // namespace

LeaderboardLayer* LeaderboardLayer::create() {
    auto* screen = make<LeaderboardLayer>();
    return screen->init() ? screen : nullptr;
}

LeaderboardLayer::LeaderboardLayer() {
    loadSheets({"ui_noticeboard.plist", "ui_noticeboard_btn.plist", "ui_bg_missionboard.plist",
                "general_ui_symbol.plist", "ui_noticeboard_rank.plist", "ui_noticeboard_rank_tabs.plist"});
    currentType = LeaderboardType::HeroLevel;
}

// Releases two of the six sheets that the constructor loads; the other four are left loaded.
LeaderboardLayer::~LeaderboardLayer() { unloadSheets({"ui_noticeboard_rank.plist", "ui_noticeboard_rank_tabs.plist"}); }

bool LeaderboardLayer::init() {
    buildTable(this, {0, 100}, getContentSize().centre(), {0.5f, 0.45f}, LeaderboardEntry::create());

    // The menu is positioned from the table's width and the scroll bar's height, so buildTable has
    // to come first.
    tabMenu = place(container, Menu::create(), {tableView->getViewSize().width * 0.5f, heightOf(scrollBar) + 50});
    tabTypes.assign(std::begin(kTabOrder), std::end(kTabOrder));
    for (int index = 0; index < kTabCount; ++index) {
        const char* name = tabNames().at(tabTypes[static_cast<std::size_t>(index)]);
        tabMenu->addChild(tabItem(
            XqUtils::formatString("ui_noticeboard_btn_rank_%s_1.png", name),
            XqUtils::formatString("ui_noticeboard_btn_rank_%s_2.png", name),
            [this, index] {
                SoundController::PlaySoundWithType(kTapSound);
                selectTabAtIndex(index);
            },
            kFirstTabTag + index));
    }
    tabMenu->alignItemsHorizontally(kTabGap);
    KTPlayManager::getInstance()->delegate = this;

    const RankIdBox id = placeRankIdBox(this, NetworkManager::getInstance()->userId);
    idBox = id.box;
    idCaptionLabel = id.caption;
    idLabel = id.number;
    closeOnBack();
    return true;
}

void LeaderboardLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    sendOwnProfileAhead();
    selectTabAtIndex(0);
}

void LeaderboardLayer::selectTabAtIndex(int index) {
    // A press during a running request changes nothing, so the highlighted tab stays the one whose
    // board is awaited.
    if (isLoading) return;
    // The player's place belongs to the previous board and is forgotten before the next one is
    // requested.
    playerIndex = -1;
    isPlayerCellMarked = false;
    choose(tabMenu, kFirstTabTag, index, kTabCount);
    currentType = tabTypes[static_cast<std::size_t>(index)];
    retrieveLeaderboardWithType(currentType);
}

BoardRow* LeaderboardLayer::makeRow() { return LeaderboardEntry::create(); }

void LeaderboardLayer::openingDetail(GamePlayerDetailLayer* detail) {
    idBox->setVisible(false);
    // The id box stays hidden until the detail screen runs its close callback. The board may be
    // gone by then, hence the weak reference.
    detail->closeCallback = [box = WeakRef<Node>(idBox)] {
        if (box) box->setVisible(true);
    };
}
