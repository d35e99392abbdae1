/*
 * Fetches a leaderboard from one of two sources, chosen by the online mode, and feeds it to the
 * table. Server boards arrive through a callback as rows with the player's own rank; community
 * boards arrive through the delegate method as entities. Each request first empties the board,
 * then shows the loading sign and raises isLoading until an answer or the time-out clears both.
 * Server answers are cached per board type until the screen is left.
 */
#include "Layer/profile/OnlineBoard.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "engine/input/Events.h"
#include "engine/ui/Menu.h"
#include "foundation/SoundController.h"
#include "managers/profile/CloudStorageManager.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

OnlineMode onlineMode() { return GameController::getInstance()->onlineMode; }

// Being in server mode is not enough: while the server is unavailable nothing is requested, and
// the board stays empty.
bool usesGameServer() {
    return onlineMode() == OnlineMode::GameServer && !NetworkManager::getInstance()->isUnavailable();
}

constexpr int kCommunityFirst = 0, kCommunityCount = 200;

}  // namespace

OnlineBoard::~OnlineBoard() {
    // Another screen may have become the delegate in the meantime, and its registration must
    // survive.
    if (KTPlayManager::getInstance()->delegate == this) KTPlayManager::getInstance()->delegate = nullptr;
}

bool OnlineBoard::showsServerRows() const { return onlineMode() == OnlineMode::GameServer; }

void OnlineBoard::sendOwnProfileAhead() {
    if (usesGameServer()) NetworkManager::getInstance()->saveCurrentPlayer({});
}

MenuItemSprite* OnlineBoard::tabItem(const std::string& normal, const std::string& disabled, MenuCallback action,
                                     int tag) {
    MenuItemSprite* item = pictureItem(normal, std::move(action), {.disabled = disabled});
    item->setTag(tag);
    return item;
}

void OnlineBoard::closeOnBack() {
    BaseLayer::closeOnBack(this, [this] { removeFromParent(); });
}

void OnlineBoard::choose(Menu* menu, int firstTag, int chosen, int count) {
    for (int index = 0; index < count; ++index) {
        // With firstTag 77 and chosen 1, tag 78 is disabled and 77, 79 and 80 are enabled. The
        // disabled item can't be pressed again, and a tag without an item is skipped.
        if (auto* item = menu->getChildByTag<MenuItem>(firstTag + index)) item->setEnabled(index != chosen);
    }
}

// Shows the board of one type, from the cache if it was already answered, else by a new request.
// Without an online mode it ends after the reset, with an empty board and isLoading unchanged.
void OnlineBoard::retrieveLeaderboardWithType(LeaderboardType type) {
    resetLeaderboard();
    if (usesGameServer()) {
        const auto rank = rankCache.find(type);
        const auto cached = rowsCache.find(type);
        // Rank and rows are stored together, so both must be found. An empty cached answer counts
        // as an answer too: the board stays blank and the server isn't asked again.
        if (rank != rankCache.end() && cached != rowsCache.end()) {
            if (!cached->second.empty()) updateLeaderboard(BoardRows(cached->second), static_cast<int>(rank->second));
            return;
        }
        // Waiting starts before asking, since without a connection the answer comes at once.
        scheduleOnce(kTimeoutKey, kTimeoutSeconds, [this](float) { giveUpWaiting(); });
        showLoading();
        isLoading = true;
        // Raised just for the duration of the call, so that boardArrived can tell an answer given
        // inside it from one that comes later.
        asking_ = true;
        NetworkManager::getInstance()->getLeaderboard(
            type, whileAlive(this, [this](LeaderboardType answered, std::uint16_t ownRank, const BoardRows& given) {
                boardArrived(answered, ownRank, given);
            }));
        asking_ = false;
    } else if (onlineMode() == OnlineMode::Cloud) {
        KTPlayManager::getInstance()->getLeaderboard(type, false, kCommunityFirst, kCommunityCount, false);
        showLoading();
        isLoading = true;
    }
}

// Ends the wait for a server board. A later answer is cached even when empty, while one given
// inside the request is shown but not stored, so choosing that tab again asks anew.
void OnlineBoard::boardArrived(LeaderboardType type, std::uint16_t ownRank, const BoardRows& given) {
    if (!asking_) {
        rowsCache[type] = given;
        rankCache[type] = ownRank;
    }
    // Otherwise the time-out would still fire and cancel whatever request is running by then.
    unschedule(kTimeoutKey);
    hideLoading();
    if (!given.empty()) updateLeaderboard(given, ownRank);
    isLoading = false;
}

// Runs after kTimeoutSeconds without an answer. Nothing is cached, so the tabs work again and the
// same board can be requested once more.
void OnlineBoard::giveUpWaiting() {
    NetworkManager::getInstance()->cancelGetLeaderboard();
    isLoading = false;
    hideLoading();
}

void OnlineBoard::resetLeaderboard() {
    entities.clear();
    playerEntity = nullptr;
    rows.clear();
    refreshBoard();
}

void OnlineBoard::updateLeaderboard(const BoardRows& given, int ownRank) {
    takeServerRows(given, ownRank);
    refreshBoard();
}

// Takes a community board. The player's own entry is also appended when their rank lies beyond the
// list: with 200 entries and rank 350 it becomes entry 201, with rank 40 nothing is added.
void OnlineBoard::updateLeaderboard(const Entities& list, KTPlayerEntity* own) {
    entities = list;
    playerEntity = own;
    // Fetched once and kept for later boards.
    if (!currentPlayer) {
        currentPlayer = NetworkManager::getInstance()->getCurrentPlayer(false);
        CloudStorageManager::getInstance()->prepareLocalDataForPlayer(currentPlayer.get());
    }
    if (own && own->rank > static_cast<int>(entities.size())) entities.emplace_back(own);
    refreshBoard();
}

void OnlineBoard::updateLeaderboard() { refreshBoard(); }

void OnlineBoard::KTPlayDidRetrieveLeaderboard(bool success, LeaderboardType, const Entities& list,
                                               KTPlayerEntity* own) {
    isLoading = false;
    hideLoading();
    // A failed request still ends the loading state above, but leaves the board as it was.
    if (success) updateLeaderboard(Entities(list), own);
}

void OnlineBoard::tableCellTouched(TableView*, TableViewCell* cell) {
    if (showsServerRows()) {
        GamePlayerDetailLayer* detail = GamePlayerDetailLayer::create();
        detail->setPlayerId(playerIdAt(cell));
        openingDetail(detail);
        present(detail);
    } else {
        // The pinned row shows the player's own entity and has no usable place in the list, so it
        // is checked before the index. An index outside the list, or an entity without a game user
        // id, opens nothing and makes no sound.
        const int index = cell->getIndex();
        const KTPlayerEntity* entity = isOnPinnedRow(cell) ? playerEntity.get()
                                       : index >= 0 && index < static_cast<int>(entities.size())
                                           ? entities[static_cast<std::size_t>(index)].get()
                                           : nullptr;
        if (!entity || entity->gameUserId.empty()) return;
        GamePlayerDetailLayer* detail = GamePlayerDetailLayer::create();
        detail->userName = entity->gameUserId;
        detail->nameOverride = entity->nickName;
        present(detail);
    }
    SoundController::PlaySoundWithType(kTapSound);
}

// Leaving the screen drops the pending server request and both caches, so a board shown after that
// is requested afresh.
void OnlineBoard::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    if (!usesGameServer()) return;
    NetworkManager::getInstance()->cancelGetLeaderboard();
    rankCache.clear();
    rowsCache.clear();
}
