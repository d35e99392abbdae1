/*
 * Keeps a table of ranked players, a scroll thumb and a pinned own row in step with each other. A
 * subclass builds them once with buildTable, sets currentType, fills `rows` or `entities`, and
 * calls refreshBoard; showsServerRows decides which of the two lists is read. From then on
 * scrolling drives the rest: each scroll event moves the thumb and decides whether the player's
 * own cell is marked or the pinned row stands in for it. playerIndex links the two, and -1 means
 * that he has no row.
 */
#include "Layer/profile/LeaderboardBoard.h"

#include <fmt/format.h>

#include "Layer/profile/BoardRow.h"
#include "foundation/XqUtils.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTestRows = 100;
constexpr int kLargestTestNumber = 999999;
constexpr float kLoadingTimeScale = 1.5f;
constexpr float kPinnedBelow = -10;

}  // namespace

void LeaderboardBoard::buildTable(Node* parent, Size extra, Vec2 position, Vec2 anchor, BoardRow* pinned) {
    scrollBar = sprite(kScrollBar);
    // Going through int drops any fraction, so the table gets whole-number sides.
    const auto barHeight = static_cast<float>(static_cast<int>(heightOf(scrollBar)));
    const auto rowWidth = static_cast<float>(static_cast<int>(pictureSize(kRowBanner).width));

    container = Node::create();
    container->setContentSize({rowWidth + widthOf(scrollBar) + extra.width, barHeight + extra.height});
    place(parent, container, position, anchor);

    tableView = make<TableView>(this, Size{rowWidth, barHeight});
    tableView->setDelegate(this);
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    place(container, tableView, {0, 0});
    // Already calls back into this object for the row count, so the subclass must be fully
    // constructed by now.
    tableView->reloadData();

    // The bar sits in a clipping frame of its own size, which cuts off the thumb where it reaches
    // past the bar. Touches are off, so the frame cannot be scrolled itself.
    scrollFrame = ScrollView::create(scrollBar->getContentSize());
    scrollFrame->setClipping(true);
    scrollFrame->setTouchEnabled(false);
    place(container, scrollFrame, {tableView->getViewSize().width, 0}, anchor::kBottomLeft);
    place(scrollFrame, scrollBar, {0, 0}, anchor::kBottomLeft);

    scrollThumb = sprite(kScrollThumb);
    // Anchored at its top edge: scaling stretches the thumb downwards, and updateScrollIndicator
    // can treat its y as the top.
    place(scrollBar, scrollThumb, {(widthOf(scrollBar) - widthOf(scrollThumb)) * 0.5f, heightOf(scrollBar)},
          anchor::kTopLeft);

    playerEntry = hidden(place(container, pinned, {0, kPinnedBelow}, anchor::kBottomLeft));
}

int LeaderboardBoard::shownCount() const { return static_cast<int>(showsServerRows() ? rows.size() : entities.size()); }

int LeaderboardBoard::numberOfCellsInTableView(TableView*) { return shownCount(); }

TableViewCell* LeaderboardBoard::tableCellAtIndex(TableView* table, int index) {
    auto* row = static_cast<BoardRow*>(
        table->dequeueCell([](TableViewCell* cell) { return dynamic_cast<BoardRow*>(cell) != nullptr; }));
    if (!row) row = makeRow();
    // For an index outside the list the row goes back unfilled; a reused one still has its former
    // texts.
    if (index < 0 || index >= shownCount()) return row;
    if (showsServerRows()) {
        const PlayerOnBoard& shown = rows[static_cast<std::size_t>(index)];
        row->setName(shown.nickName);
        row->setScore(static_cast<int>(shown.score));
        row->setIcon(shown.iconURL);
        // A reused cell may carry the mark of the own row. markPlayerCell sets it again where it
        // is due.
        row->setIsMe(false);
        row->setType(currentType);
        const bool own = currentPlayer && shown.playerId == currentPlayer->playerId;
        // The own row shows the rank kept in the profile, because his place in the list can differ
        // from it. If he is ranked 250th and stands at index 100, the row says 250, where another
        // player's would say 101.
        row->setRank(own ? currentPlayer->getRank(currentType) : index + 1);
    } else {
        const KTPlayerEntity& shown = *entities[static_cast<std::size_t>(index)];
        row->setRank(shown.rank);
        row->setName(shown.nickName);
        row->setScore(shown.score);
        row->setIsMe(false);
        row->setType(currentType);
        row->setIcon(shown.avatarURL);
    }
    return row;
}

void LeaderboardBoard::scrollViewDidScroll(ScrollView*) {
    updateScrollIndicator();
    updatePlayerEntryStatus();
}

GamePlayer* LeaderboardBoard::ownPlayer() {
    // Loaded and filled once, then kept: later calls return the same object with the ranks and
    // scores that placeOwnRow has written to it.
    if (!currentPlayer) {
        NetworkManager* link = NetworkManager::getInstance();
        currentPlayer = link->getCurrentPlayer(false);
        link->pareparePlayerData(currentPlayer.get());
    }
    return currentPlayer.get();
}

// The score is the one for currentType, so the type must be set before this call.
void LeaderboardBoard::takePlayerRow() {
    const GamePlayer* own = ownPlayer();
    playerRow = {own->playerId, own->getNickName(), own->getIconURL(),
                 static_cast<std::uint32_t>(own->getScore(currentType))};
}

void LeaderboardBoard::placeOwnRow(int ownRank) {
    const NetworkManager* link = NetworkManager::getInstance();
    // The leading colons pick the free function; without them the name would mean this method.
    const OwnRowPlace place = ::placeOwnRow(rows, playerRow, link->userId, ownRank, link->blackListed);
    // Index, rank and score all stay as they were, so callers reset playerIndex before they load a
    // new board.
    if (place.how == OwnRowPlace::How::Missing) return;
    playerIndex = place.index;
    currentPlayer->setRank(currentType, ownRank);
    // A score found in the list replaces the one in the profile, so that the pinned row and the
    // list agree.
    if (place.how == OwnRowPlace::How::Found)
        currentPlayer->setScore(currentType, static_cast<int>(rows[static_cast<std::size_t>(place.index)].score));
}

void LeaderboardBoard::takeServerRows(const BoardRows& given, int ownRank) {
    // Has to precede placeOwnRow, which uses both playerRow and the currentPlayer loaded here.
    takePlayerRow();
    rows = given;
    placeOwnRow(ownRank);
}

// The order matters. Reloading gives the content height that the later steps measure,
// updatePlayerEntry can set the playerIndex that the status needs, and the thumb must have its new
// size before it is positioned.
void LeaderboardBoard::refreshBoard() {
    tableView->reloadData();
    updatePlayerEntry();
    updatePlayerEntryStatus();
    sizeThumb();
    updateScrollIndicator();
}

void LeaderboardBoard::updatePlayerEntry() {
    if (!playerEntry) return;
    if (showsServerRows()) {
        if (!currentPlayer) return;
        playerEntry->setName(currentPlayer->getNickName());
        playerEntry->setRank(currentPlayer->getRank(currentType));
        playerEntry->setScore(currentPlayer->getScore(currentType));
        playerEntry->setIcon(currentPlayer->getIconURL());
    } else {
        const auto own = std::ranges::find_if(entities, [](const auto& entity) { return entity->isMe; });
        // Entities carry their own mark for the player, so the index is searched here; for server
        // rows placeOwnRow has already set it.
        playerIndex = own == entities.end() ? -1 : own - entities.begin();
        if (playerIndex == -1 || (*own)->rank == 0) return;
        playerEntry->setName(currentPlayer ? currentPlayer->getNickName() : std::string());
        playerEntry->setRank((*own)->rank);
        playerEntry->setScore((*own)->score);
        playerEntry->setIcon((*own)->avatarURL);
    }
    playerEntry->setType(currentType);
    playerEntry->setIsMe(true);
}

std::pair<int, int> LeaderboardBoard::getVisibleIndexRange() const {
    const auto offset = static_cast<int>(tableView->getContentOffset().y);
    const auto content = static_cast<int>(tableView->getContentSize().height);
    const auto view = static_cast<int>(tableView->getViewSize().height);
    const auto row = static_cast<int>(kRowHeight);
    // The offset is negative while rows remain below. With 100 rows of 64 the content is 6400
    // high; in a view of 576, an offset of -5696 means two rows scrolled past, giving 128 / 64 = 2
    // and 704 / 64 = 11.
    return {(content + offset - view) / row, (content + offset) / row};
}

void LeaderboardBoard::updatePlayerEntryStatus() {
    if (!playerEntry || !tableView) return;
    playerEntry->setVisible(false);
    if (playerIndex == -1) return;
    if (playerIndex < shownCount()) {
        const auto index = static_cast<std::size_t>(playerIndex);
        playerEntry->setIcon(showsServerRows() ? rows[index].iconURL : entities[index]->avatarURL);
    }

    const float top = tableView->getViewSize().height - heightOf(playerEntry);
    const auto [first, last] = getVisibleIndexRange();
    if (playerIndex > 0) {
        // The edge rows count as out of sight, since they may be cut off. For a range of 2 to 11,
        // index 2 is pinned at the top, 11 at the bottom, and 3 to 10 are marked in the list.
        if (playerIndex <= first) return pinPlayerEntry(top);
        if (playerIndex >= last) return pinPlayerEntry(kPinnedBelow);
        return markPlayerCell(true);
    }
    // The first row is told apart by the offset: dividing gives 0 also for a list pulled down past its top.
    const auto offset = static_cast<int>(tableView->getContentOffset().y);
    const auto restingTop = static_cast<int>(tableView->getViewSize().height - tableView->getContentSize().height);
    // With content of 6400 in a view of 576 the list rests at -5824. Pulled down to -5844, the
    // first row moves away from the top edge and is marked itself; at rest or scrolled on, the
    // pinned copy covers the top.
    if (offset < restingTop) return markPlayerCell(true);
    pinPlayerEntry(top);
}

void LeaderboardBoard::pinPlayerEntry(float y) {
    playerEntry->setPosition(0, y);
    playerEntry->setVisible(true);
    // The cell loses its mark while the copy is shown, so the player is not highlighted twice.
    markPlayerCell(false);
}

void LeaderboardBoard::markPlayerCell(bool marked) {
    if (isPlayerCellMarked == marked) return;
    auto* cell = dynamic_cast<BoardRow*>(tableView->cellAtIndex(static_cast<int>(playerIndex)));
    // The row may have no cell at the moment. The flag then stays unchanged, and the next scroll
    // event tries again.
    if (!cell) return;
    cell->setIsMe(marked);
    isPlayerCellMarked = marked;
}

void LeaderboardBoard::sizeThumb() {
    const int count = shownCount();
    // An empty table has no share of rows in view; the thumb keeps its own size.
    const float share = count == 0 ? 1
                                   : static_cast<float>(kVisibleRows) / static_cast<float>(count) *
                                         heightOf(scrollBar) / heightOf(scrollThumb);
    // The scale makes the thumb's part of the bar equal to the visible part of the list. With 36
    // rows, a bar of 400 and a thumb of 50 it is 9 / 36 * 400 / 50 = 2: the thumb becomes 100
    // high, a quarter of the bar.
    scrollThumb->setScaleY(share);
}

void LeaderboardBoard::updateScrollIndicator() {
    if (!scrollThumb || !scrollBar) return;
    const float travel = tableView->getContentSize().height - tableView->getViewSize().height;
    // A list that just fills the view cannot scroll: the thumb rests at the top.
    const float ratio = travel == 0 ? -1 : tableView->getContentOffset().y / travel;
    // The bounding box includes the scale set by sizeThumb; the content size would not.
    const float thumb = scrollThumb->getBoundingBox().size.height;
    // The ratio runs from -1 at the top of the list to 0 at its end. For a bar of 400 and a thumb
    // of 100 the top edge goes from 400 down to 100, and stands at 250 halfway.
    scrollThumb->setPositionY(static_cast<float>(static_cast<int>(thumb - ratio * (heightOf(scrollBar) - thumb))));
}

bool LeaderboardBoard::isOnPinnedRow(const TableViewCell* cell) const {
    if (!playerEntry || !playerEntry->isVisible() || !cell) return false;
    // The table reports the cell lying under the pinned row, so the two are compared in world
    // coordinates. The cell's middle decides, which keeps a cell that is barely overlapped for its
    // own player.
    const float middle = cell->getWorldBoundingBox().centre().y;
    const Rect pinned = playerEntry->getWorldBoundingBox();
    return middle >= pinned.minY() && middle <= pinned.maxY();
}

// Gives 0 where no player stands behind the cell. The cell itself must not be null, although
// isOnPinnedRow would accept that.
std::uint32_t LeaderboardBoard::playerIdAt(const TableViewCell* cell) const {
    if (isOnPinnedRow(cell)) return currentPlayer ? currentPlayer->playerId : 0;
    const int index = cell->getIndex();
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)].playerId : 0;
}

void LeaderboardBoard::showLoading() {
    // A second call keeps the running animation, so one hideLoading is enough however often this
    // was called.
    if (loadingAnimation) return;
    loadingAnimation = loopingSkeleton("fx_rankloading", "animation");
    loadingAnimation->setTimeScale(kLoadingTimeScale);
    placeCentred(this, loadingAnimation);
}

void LeaderboardBoard::hideLoading() { discard(loadingAnimation); }

// Fills `entities` and nothing more: the table shows them after a reload, and on a board that
// reads server rows not at all.
void LeaderboardBoard::setUpTestData() {
    entities.clear();
    for (int index = 0; index < kTestRows; ++index) {
        auto* entity = make<KTPlayerEntity>();
        entity->nickName = XqUtils::formatString("NickName_%d", XqUtils::getRandomInt(1, kLargestTestNumber));
        entity->score = XqUtils::getRandomInt(0, kLargestTestNumber);
        entity->rank = index + 1;
        entity->isMe = index == 0;
        entities.emplace_back(entity);
    }
}
