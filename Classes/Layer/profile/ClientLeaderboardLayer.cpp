/*
 * Ranks the player against the built-in heroes on the device and shows the result as a single
 * list. The own row and the heroes' rows go through rankAmongBuiltInHeroes, the merged rows
 * replace `rows`, and LeaderboardBoard draws them with the pinned row and the scroll thumb. The
 * table is built empty in init and filled once the enter transition ends. A tapped row opens the
 * detail screen for the player id behind it.
 */
#include "Layer/profile/ClientLeaderboardLayer.h"

#include "Layer/profile/BoardRow.h"
#include "Layer/profile/ClientGamePlayerDetailLayer.h"
#include "engine/core/Table.h"
#include "foundation/SoundController.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kHeadingText = 521120;
constexpr float kMenuGap = 10;

}  // namespace

ClientLeaderboardLayer* ClientLeaderboardLayer::create() {
    auto* screen = make<ClientLeaderboardLayer>();
    return screen->init() ? screen : nullptr;
}

ClientLeaderboardLayer::ClientLeaderboardLayer() {
    loadSheets({"ui_noticeboard.plist", "ui_noticeboard_btn.plist", "ui_bg_missionboard.plist",
                "general_ui_symbol.plist", "ui_noticeboard_rank.plist", "ui_noticeboard_rank_tabs.plist"});
    // Set before any ranking, because takePlayerRow reads the own score for this type and the rows
    // are drawn with it.
    currentType = LeaderboardType::EquipmentScore;
}

ClientLeaderboardLayer::~ClientLeaderboardLayer() {
    unloadSheets({"ui_noticeboard_rank.plist", "ui_noticeboard_rank_tabs.plist"});
}

bool ClientLeaderboardLayer::init() {
    buildTable(this, {0, 100}, getContentSize().centre(), {0.5f, 0.45f}, ClientLeaderboardEntry::create());
    // The board has one ranking only, so its row of tabs stays empty.
    auto* tabs = place(container, Menu::create(), {tableView->getViewSize().width * 0.5f, heightOf(scrollBar) + 50});
    tabs->alignItemsHorizontally(kMenuGap);

    Sprite* heading = place(container, sprite("ui_noticeboard_banner_1.png"),
                            {widthOf(container) * 0.5f, heightOf(container) * 0.5f - 70});
    place(heading, textLabel(localText(kHeadingText), 1, kDarkInk), {widthOf(heading) * 0.5f, heightOf(heading) - 52});
    return true;
}

void ClientLeaderboardLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // placeOwnRow leaves the index alone when it finds no place for the player, so an old one
    // would survive without this reset.
    playerIndex = -1;
    isPlayerCellMarked = false;
    updateLeaderboard();
}

Table ClientLeaderboardLayer::getHeroboradDictionary() { return Table::loadOptional(kHeroboradFile); }

void ClientLeaderboardLayer::updateLeaderboard() {
    // Comes first: it loads currentPlayer, which placeOwnRow needs, and fills the playerRow that
    // is ranked on the next line.
    takePlayerRow();
    BuiltInBoard board = rankAmongBuiltInHeroes(builtInHeroRows(), playerRow);
    rows = std::move(board.rows);
    placeOwnRow(board.ownRank);
    refreshBoard();
}

void ClientLeaderboardLayer::updateLeaderboard(const BoardRows& given, int ownRank) {
    // The given rows are soon replaced by the built-in board; what can last is the score that
    // placeOwnRow copies into the own profile.
    takeServerRows(given, ownRank);
    updateLeaderboard();
}

void ClientLeaderboardLayer::selectTabAtIndex() {
    playerIndex = -1;
    isPlayerCellMarked = false;
    updateLeaderboard();
}

void ClientLeaderboardLayer::retrieveLeaderboardWithType() { updateLeaderboard(); }

void ClientLeaderboardLayer::resetLeaderboard() {
    entities.clear();
    rows.clear();
    updateLeaderboard();
}

BoardRow* ClientLeaderboardLayer::makeRow() { return ClientLeaderboardEntry::create(); }

void ClientLeaderboardLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* detail = ClientGamePlayerDetailLayer::create();
    detail->setPlayerId(playerIdAt(cell));
    present(detail, zorder::kScreen);
    SoundController::PlaySoundWithType(kTapSound);
}
