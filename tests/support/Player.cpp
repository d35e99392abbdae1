/*
 * Plays the game through the driver in turns: playUntil() asks its condition, then answers one
 * waiting screen, and only when there is none acts on the dungeon floor. A floor turn does one
 * thing: drink, dress, walk or wait. walk() has wayToNextGoal() search afresh each time, so
 * nothing is planned beyond one tap. The floor number and the sets of chests and pieces already
 * tried carry over between turns, which keeps him from repeating a vain attempt.
 */
#include "tests/support/Player.h"
#include "Layer/common/TipsLayer.h"

#include <algorithm>
#include <deque>
#include <map>

#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "Layer/dungeon/GameUiLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "Layer/settlement/RewardBox.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsBaseLayer.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/hero/Hero.h"
#include "roles/skills/ItemGame.h"
#include "state/CurrentGame.h"
#include "tests/support/driver/Sights.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// playUntil() fails after 3000 turns, while readOn() just stops after 60 answers. As
// answerScreen() itself waits twice, that is at most 0.5 + 60 * 1.5 = 90.5 seconds of waiting.
constexpr int kMostTurns = 3000, kMostTapsInARow = 60;
constexpr float kMoment = 0.5f;
constexpr int kLongestDetour = 5;
constexpr Vec2 kOutside{20, 60}, kHeroInBag{170, 672};
/// The part of the window in which a tap reaches the floor.
constexpr Rect kFloorArea{40, 260, 560, 560};

/// What he taps to get past a screen, by the screen's class; with nothing named, anywhere will do. What does not
/// fit into his bag he discards.
const std::map<std::string_view, std::string_view> kAnswers = {
    {"NoviceGuideLayer", "ui_guide_btn_iknow.png"},
    {"TipsLayer", TipsLayer::kOkPicture},
    {"BagSettingLayer", "ui_icon_package_back.png"},
    {"DownstairsChoiceLayer", "ui_btn_godownstairs.png"},
    {"RewardLayer", "ui_reward_btn_taptoreturn.png"},
    {"CartoonContentNode", "ui_comic_btn_close.png"},
    {"BlackTextLayer", ""},
    {"DramaContentLayer", ""},
    {"DreamGameOverLayerM", ""},
    {"EndlessGameOverLayer", ""},
    {"TotalLayer", ""},
};

MapManager& map() { return *MapManager::getInstance(); }
TownsRootLayer& town() { return *TownsRootLayer::shareTownsRootLayer(); }
Hero& hero() { return *currentHero(); }
Vec2 pointOf(Vec2 cell) { return dungeon::mapLayer()->convertToWorldSpace(map().convertCoordToPosition(cell)); }

bool isOnFloor() { return currentHero() && dungeon::controls(); }
bool canWalk() { return isOnFloor() && hero().getHeroStatus() == HERO_STATUS::Free && dungeon::controls()->isOpen(); }

bool holdsAnyOf(const TileData& tile, std::initializer_list<OccupyType> occupants) {
    return std::ranges::count(occupants, tile.occupyType) > 0;
}
bool isFoe(const TileData& tile) {
    return holdsAnyOf(tile, {OccupyType::Monster, OccupyType::Boss, OccupyType::EventMonster});
}
bool isPassable(const TileData& tile) {
    using enum OccupyType;
    return tile.isReachableTile() && !holdsAnyOf(tile, {NpcPart, DecorationPart, RebirthPoolPart, Relic, RelicPart});
}
bool isWayOut(const TileData& tile) {
    return tile.type == TileType::Exit || tile.occupyType == OccupyType::ReturnPortal;
}

bool heals(const ItemData& item) {
    return item.itemType == ItemType::Potion && item.imbue1 && item.imbue1->getImbueAttr() == "hp";
}

// Any piece is better than an empty slot, while a tie is not enough: quality 2 loses to a worn 2,
// and 3 beats it.
bool isBetterThanWorn(const GoodsData* piece) {
    return std::ranges::none_of(inventory().getGoodsVec(GOODS_TYPE::Worn), [piece](const GoodsData* worn) {
        return worn->equipSlot == piece->equipSlot && worn->quality >= piece->quality;
    });
}

}  // namespace

Player::Result Player::stuck(std::string_view what) const {
    return testing::AssertionFailure() << what << ", on floor " << game().getCurrentFloor() << " before\n"
                                       << driver_.tree();
}

Player::Result Player::press(std::string_view name) {
    if (!driver_.until(name)) return stuck(fmt::format("no {}", name));
    driver_.wait(kMoment);
    if (!driver_.tap(name)) return stuck(fmt::format("{} is out of reach", name));
    driver_.wait(kMoment);
    return testing::AssertionSuccess();
}

Player::Result Player::arriveInTown() {
    driver_.launch();
    // The title shows the board of announcements first while there are any.
    if (!driver_.until("MainScene")) return stuck("no title");
    if (driver_.until("AnnouncementLayer", 3)) driver_.back();
    if (Result started = press("ui_main_btn_startgame2.png"); !started) return started;
    if (!driver_.until("CreateCharacter") || !driver_.type("Mira")) return stuck("no name to give");
    if (Result named = press("ui_herocreat_btn_continue.png"); !named) return named;
    return playUntilInTown();
}

Player::Result Player::playUntilInTown() {
    const Result arrived = playUntil([this] { return driver_.sees("TownsRootLayer"); });
    readOn();
    return arrived;
}

Player::Result Player::flyHome() {
    if (Result rested = playUntil(canWalk); !rested) return rested;
    if (Result used = use(kWingsGoodsId); !used) return used;
    return playUntilInTown();
}

Player::Result Player::playUntil(const std::function<bool()>& done) {
    for (int turn = 0; turn < kMostTurns; ++turn) {
        if (done()) return testing::AssertionSuccess();
        if (!answerScreen()) playFloor();
    }
    return stuck("he gets no further");
}

void Player::readOn() {
    driver_.wait(kMoment);
    for (int taps = 0; taps < kMostTapsInARow && answerScreen(); ++taps) driver_.wait(kMoment);
}

// Answers the first shown node whose class is in kAnswers. It returns true even when the tap
// changed nothing, so the turn is spent and the same screen is met again on the next one.
bool Player::answerScreen() {
    for (Node* node : driver_.shownNodes()) {
        const auto answer = kAnswers.find(className(*node));
        if (answer == kAnswers.end()) continue;
        if (const auto* guide = dynamic_cast<NoviceGuideLayer*>(node)) guideStepsRead.push_back(guide->getStep());
        driver_.wait(kMoment);
        // Discarding is tried first, so a message box that offers it is not answered with its OK
        // picture. The second tap happens only when the first hit nothing.
        const bool answered =
            driver_.tap(TipsLayer::kDiscardPicture) || (!answer->second.empty() && driver_.tap(answer->second));
        // Reached when no picture is named or none could be tapped. A reward screen without its
        // return button thus gets its closed boxes tapped, one for each call, before the point
        // outside.
        if (!answered) driver_.tap(closedRewardBox().value_or(kOutside));
        driver_.wait(kMoment);
        return true;
    }
    return false;
}

std::optional<Vec2> Player::closedRewardBox() const {
    for (Node* node : driver_.shownNodes()) {
        if (const auto* box = dynamic_cast<RewardBox*>(node); box && !box->isOpened()) return worldPositionOf(box);
    }
    return std::nullopt;
}

// The dungeon

void Player::playFloor() {
    // Drinking is tried before canWalk(), as it asks only that isOccupied() be false, and so may
    // happen in a state in which he cannot walk.
    if (isOnFloor() && !isReckless && drinkIfHurt()) return;
    if (!canWalk()) return driver_.wait(kMoment);
    if (isReckless || !wearBetterFind()) walk();
}

bool Player::drinkIfHurt() {
    // Half counts as hurt: of 100 he drinks at 50, but not at 51.
    if (isOccupied(hero().getHeroStatus()) || hero().getHp() > hero().getMaxHp() / 2) return false;
    for (ItemGame* slot : dungeon::itemBar()->getQuickSlots()) {
        const auto* item = dynamic_cast<ItemData*>(slot->data.get());
        if (!item || !heals(*item) || inventory().getUseItemNum(item->goods_id) == 0) continue;
        driver_.tap(slot->iconSprite);
        driver_.wait(kMoment);
        return true;
    }
    return false;
}

bool Player::wearBetterFind() {
    for (GoodsData* piece : inventory().getGoodsVec(GOODS_TYPE::Equipment)) {
        if (piece->isWear || piece->asEquipment()->isUnidentified() || piece->asEquipment()->isPetEquipment()) continue;
        // The order matters: a piece is marked as tried only once it is better than what he wears,
        // so one passed over now may still be tried later. The marks outlast the floor, unlike
        // those of chests.
        if (!isBetterThanWorn(piece) || !piecesTried_.insert(piece->have_id).second) continue;
        if (!driver_.tap("ui_icon_package.png")) return false;
        readOn();
        if (const auto from = placeInBag(piece)) driver_.drag(*from, kHeroInBag);
        readOn();
        std::ignore = driver_.tap("ui_icon_package_back.png");
        return true;
    }
    return false;
}

Player::Result Player::use(int goodsId) {
    if (Result opened = press("ui_icon_package.png"); !opened) return opened;
    readOn();
    const std::optional<Vec2> place = placeInBag(inventory().getUseItem(goodsId));
    if (!place) return stuck(fmt::format("no goods {} in the bag", goodsId));
    driver_.tap(*place);
    driver_.tap(*place);
    readOn();
    std::ignore = driver_.tap("ui_icon_package_back.png");
    driver_.wait(kMoment);
    return testing::AssertionSuccess();
}

std::optional<Vec2> Player::placeInBag(const GoodsData* goods) const {
    for (Node* node : driver_.shownNodes()) {
        const auto* cell = dynamic_cast<GoodsView*>(node);
        if (goods && cell && cell->getGoodsData()->have_id == goods->have_id) return worldPositionOf(cell);
    }
    return std::nullopt;
}

bool Player::isWorthAVisit(const TileData& tile) const {
    if (isFoe(tile)) return true;
    if (tile.isTriggered) return false;
    if (tile.occupyType == OccupyType::Chest) return !chestsTried_.contains(&tile) && !inventory().judgeBagFull();
    return holdsAnyOf(tile, {OccupyType::Gold, OccupyType::Crystal, OccupyType::DreamEssence});
}

/// The cells up to the nearest thing worth a visit, or else up to the way out. Unlike the game's search it sees through
/// fog.
std::vector<const TileData*> Player::wayToNextGoal() const {
    using Way = std::vector<const TileData*>;
    // Reads floor_, so walk() has to bring it up to date before it calls this.
    const bool leavesNothing = isThorough || GameLogic::isBossFloor(floor_);
    const TileData* start = map().getTileDataAtCoord(hero().getVec());
    std::set<const TileData*> seen{start};
    Way wayOut;
    // Searches in breadth, with whole ways in the queue; the empty one stands for the start. Ways
    // leave the queue in order of length and a cell is entered once, so the first way to reach a
    // cell is a shortest one.
    for (std::deque<Way> open{Way{}}; !open.empty(); open.pop_front()) {
        for (const Direction side : kDirections) {
            const TileData* last = open.front().empty() ? start : open.front().back();
            const TileData* tile = map().getTileDataAtCoord(neighbourCell(last->coord(), side));
            if (!tile || !seen.insert(tile).second) continue;
            Way way = open.front();
            way.push_back(tile);
            // In a hurry, a chest five cells away is fetched and one six away is not; the latter
            // is then tested like any other cell, and the way may run on through it if it is
            // passable.
            if (isWorthAVisit(*tile) && (leavesNothing || way.size() <= kLongestDetour)) return way;
            if (isWayOut(*tile)) {
                // The first way out found is the nearest. It is kept rather than returned, since a
                // goal found later still comes first, and the search does not run on across it.
                if (wayOut.empty()) wayOut = way;
            } else if (isPassable(*tile)) {
                open.push_back(way);
            }
        }
    }
    return wayOut;
}

/// Taps the farthest cell of his way that is in sight, and waits until he stands still.
void Player::walk() {
    // Chests are remembered by the address of their tile, which means something only on its own
    // floor, so a change of floor empties the set. The exchange stores the new number and yields
    // the old one for the comparison.
    if (const int floor = game().getCurrentFloor(); std::exchange(floor_, floor) != floor) chestsTried_.clear();
    const std::vector<const TileData*> way = wayToNextGoal();
    if (way.empty()) return driver_.wait(kMoment);

    std::size_t far = 0;
    // Looks one cell ahead, so that far ends on the last cell before one that is out of vision or
    // off the floor area: with way[3] unseen it stays at 2. It also stops on an obstructing cell.
    // way[0] is accepted without these tests, so there is always a cell to tap.
    while (far + 1 < way.size() && !way[far]->isObstruct() && map().isCoordInVision(way[far + 1]->coord()) &&
           kFloorArea.contains(pointOf(way[far + 1]->coord())))
        ++far;
    if (far == 0 && way.front()->occupyType == OccupyType::Chest) chestsTried_.insert(way.front());
    const Vec2 target = way[far]->coord();
    // For a confused hero the first cell of the way is mirrored about his own: at (4, 4) with (5,
    // 4) next, (8, 8) - (5, 4) gives (3, 4).
    Vec2 from = hero().getVec();
    // A confused hero goes the other way than he is steered.
    driver_.tap(pointOf(hero().judgeConfuse() ? from * 2 - way.front()->coord() : target));
    // Goes on while each step interval finds him on a new cell, and ends when he stands still,
    // reaches the target or leaves the floor. isOnFloor() is asked first because hero() needs a
    // current hero.
    do driver_.wait(GameUiLayer::stepInterval());
    while (isOnFloor() && std::exchange(from, hero().getVec()) != hero().getVec() && from != target &&
           game().getCurrentFloor() == floor_);
}

// The town

Player::Result Player::turnTo(TOWNS_BUILDING building) {
    if (!TownsRootLayer::shareTownsRootLayer()) return stuck("he is not in town");
    for (int turn = 0; turn <= TownsRootLayer::kBuildingCount && driver_.until([] { return town().isAtRest(); });
         ++turn) {
        if (town().getCurrentBuilding() == building) return testing::AssertionSuccess();
        driver_.drag({500, 1100}, {20, 1100});
    }
    return stuck("the ring does not turn");
}

Player::Result Player::talkToKeeper(std::initializer_list<std::string_view> replies) {
    for (const std::string_view reply : replies) {
        if (Result greeted = tapBox("bound_1"); !greeted) return greeted;
        if (Result replied = press(reply); !replied) return replied;
        readOn();
    }
    return testing::AssertionSuccess();
}

// A box of the open pop-up menu goes before one of the same name on the building. Success means
// that the box exists and was aimed at, not that the tap had an effect.
Player::Result Player::tapBox(std::string_view box) {
    const Skeleton* menu = driver_.find<PopUpMenu>();
    const Skeleton* building = town().getBuilding(town().getCurrentBuilding())->getSkeleton();
    const Skeleton* owner = menu && !menu->getBox(box).isEmpty() ? menu : building;
    if (owner->getBox(box).isEmpty()) return stuck(fmt::format("no box {}", box));
    driver_.tap(owner->convertToWorldSpace(owner->getBox(box).centre()));
    driver_.wait(kMoment);
    return testing::AssertionSuccess();
}
