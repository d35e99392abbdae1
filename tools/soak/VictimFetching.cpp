// The expedition errand: a party sent down the first trail, waited for, and its chests fetched into the bag; and the
// map's video, which gives the day's free refresh back and counts against the day's videos once that is kept.
//
// A chest whose goods the bag cannot take stays on the point until the player has made room or let them go, so a kill
// while he makes room leaves it there to fetch, as the last step written down has it. A paid chest in a run opened
// with the bag full takes its price in the same commit as its opening and the goods it drew, which wait on it until
// they are in the bag or let go.

#include <fmt/format.h>

#include <sstream>
#include <vector>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsRootLayer.h"
#include "data/PetExploreData.h"
#include "foundation/AdEventType.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"
#include "managers/inventory/Inventory.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "map/objects/TreasureItem.h"
#include "platform/UPManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "tests/support/driver/Setups.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTrail = 1000;
constexpr char kChests[][24] = {"pet_expedition_pouch", "pet_expedition_oakbox", "pet_expedition_ironbox"};
/// More than the stacks that the two chests of a point bring together.
constexpr int kRoomForAFetch = 4;
constexpr int kMostPieces = 400;
constexpr int kMostRoomsMade = 3;
constexpr int kPriceQuestion = 700074;

/// Pieces of equipment never stack, so a bag full of them takes no find.
int fillerPiece() {
    for (const std::string& id : inventory().getAttributeDict(TOLM_MODE_NORMAL).keys()) {
        if (EquipmentManager::isEquipmentByID(toInt(id))) return toInt(id);
    }
    return 0;
}

}  // namespace

void Victim::openExpeditionMap() {
    // The keeper of the pets may have a task to tell of before she offers the map.
    reach(turnTo(TOWNS_BUILDING::Crack), "the town does not turn");
    for (int talks = 0; talks < 5 && !driver_.find<PopUpMenu>(); ++talks) {
        reach(tapBox("bound_2"), "the keeper of the pets is not there");
        readOn();
    }
    reach(tapBox("toucharea_left01") && driver_.until("PetExploreLayer"), "the expedition map does not open");
    driver_.wait(1);
    // The map that opens on a new day or half day has had its own commit.
    noteStep();
}

void Victim::closeExpeditionMap() {
    for (int closes = 0; closes < 3 && driver_.sees("PetExploreLayer"); ++closes) {
        driver_.tap(Vec2{10, 10});
        driver_.wait(0.5f);
    }
    require(!driver_.sees("PetExploreLayer"), "the expedition map does not close");
}

void Victim::sendOrFetchPets() {
    openExpeditionMap();
    if (!PetExploreManager::getInstance()->recordOf(kTrail) && driver_.tap("ui_btn_checkpoint_refresh_01.png")) {
        // A map without points: the day's free refresh rolls them.
        driver_.wait(1);
        answerTips();
        tally("expedition maps rolled by hand");
    }
    const PetExploreData* trail = PetExploreManager::getInstance()->recordOf(kTrail);
    if (!trail || !driver_.tap("ui_prepare_level1.png")) {
        closeExpeditionMap();
        reach(false, "the first trail is not on the map");
    }
    // A box that a party left behind is opened from the point too.
    if (trail->team_ids.empty() && !PetExploreManager::canReward(trail)) {
        require(driver_.until("PetExploreDetailsLayer"), "the trail does not open");
        driver_.wait(1.5f);
        for (const char* hook : {"ui_btn_hook_01.png", "ui_btn_hook_01.png#2"}) {
            (void)driver_.tap(hook);
            driver_.wait(0.3f);
        }
        const bool sent = driver_.tap("ui_btn_checkpoint_adventure.png");
        driver_.wait(1);
        answerTips();
        if (sent) {
            tally("expeditions sent");
        } else {
            // No pet may go: each has had its outings of the day, or is busy. The player comes back the next day,
            // when the map that opens renews the outings and the parties away have come back.
            tally("expeditions put off to the next day, no pet being free to go");
            driver_.passTime(kDay);
        }
    } else if (driver_.until("PetExploreOverRewardLayer", 2)) {
        openChests();
    } else {
        // Under way: the player waits for its end, and fetches it on a later errand.
        driver_.wait(0.5f);
        answerTips();
        driver_.passTime(toLong(trail->end_time) - DataController::getNetworkTime() + 5);
    }
    closeExpeditionMap();
}

void Victim::openChests() {
    driver_.wait(0.5f);
    if (fillsBagToFetch_) fillBag();
    for (const char* chest : kChests) {
        if (const Node* shown = driver_.find(chest)) driver_.tap(worldPositionOf(shown) + Vec2{0, 20});
        driver_.wait(0.3f);
        answerFullBag();
        answerTips();
        // Each chest is a commit of its own.
        noteStep();
    }
    require(driver_.until([this] { return !driver_.sees("PetExploreOverRewardLayer"); }),
            "the expedition's rewards do not close");
    tally("expeditions fetched");
}

void Victim::answerFullBag() {
    if (!driver_.sees(TipsLayer::kCleanPicture)) return;
    // Nothing of the chest is taken while the player makes up his mind: a kill now leaves it to fetch.
    requireOneOf({ledger_.errandOutcome}, everything(), "while the bag-full question is asked");
    ledger_.note(Ledger::Entry::FullBag, "");
    tally("chests fetched into a full bag");
    // The bag takes the goods as it closes, and asks again while it has too little room.
    for (int rooms = 0; rooms < kMostRoomsMade && driver_.sees(TipsLayer::kCleanPicture) && random_() % 2 == 0;
         ++rooms) {
        {
            sql::Transaction oneSweep;
            int freed = 0;
            for (GoodsData* goods : inventory().getGoodsVec(GOODS_TYPE::Bag)) {
                if (freed < kRoomForAFetch && goods->wasEquipment() && !goods->isWear &&
                    inventory().destoryEqupmentOrItem(goods))
                    ++freed;
            }
            require(oneSweep.commit().kept(), "the room made in the bag is not saved");
        }
        noteStep();
        require(driver_.tap(TipsLayer::kCleanPicture) && driver_.until("BagEquipLayer"),
                "the bag does not open to make room");
        driver_.wait(0.5f);
        require(
            driver_.tap("ui_icon_package_back.png") && driver_.until([this] { return !driver_.sees("BagEquipLayer"); }),
            "the bag does not close");
        driver_.wait(0.5f);
        tally("rooms made for a chest");
    }
    if (driver_.tap(TipsLayer::kDiscardPicture)) {
        driver_.wait(0.5f);
        tally("chests let go for a full bag");
    }
}

void Victim::fillBag() {
    {
        sql::Transaction oneSweep;
        for (GoodsData* goods : inventory().getGoodsVec(GOODS_TYPE::Bag)) {
            if (!goods->wasEquipment() && !goods->isWear && !inventory().destoryEqupmentOrItem(goods))
                oneSweep.abandon();
        }
        for (int pieces = 0; pieces < kMostPieces; ++pieces) {
            GoodsData* piece = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, fillerPiece());
            if (!piece) break;
            // Gilded, so that it is among what survives the way home.
            piece->gild();
            if (!inventory().addEquipmenOrItem(TOLM_MODE_NORMAL, piece, true)) break;
        }
        require(oneSweep.commit().kept(), "the filled bag is not saved");
    }
    noteStep();
}

void Victim::openPaidChest() {
    const int price = HeroManager::getInstance()->getOpenBoxDiamond();
    // Past the floors that the price list names the chest asks nothing, and opening it pays nothing: a run taken up
    // after a kill may stand there.
    reach(price > 0, "the paid chest asks no price on this floor");
    // A bag full of pieces that take no find, which leave it again once the chest is settled.
    std::vector<RefPtr<GoodsData>> fillers;
    const auto emptyBag = [this, &fillers] {
        for (const RefPtr<GoodsData>& piece : fillers)
            if (piece->have_num > 0)
                require(inventory().destoryEqupmentOrItem(piece.get()), "a filler piece does not leave the bag");
    };
    TreasureItem* chest = nullptr;
    int diamonds = 0;
    {
        // The trial's own preparation: the diamonds, the full bag and the chest beside the hero, with which the run is
        // saved while the chest asks its price. The errand's moments are the chest's opening alone, so that a kill
        // finds the chest standing closed with the diamonds or open without them.
        const FuseAside preparing(fuse_);
        if (GameController::getDiamond(DataController::DB_NAME) < price) {
            sql::Transaction given;
            require(GameController::addDiamond(price) && given.commit(), "the diamonds for the chest are not saved");
        }
        diamonds = GameController::getDiamond(DataController::DB_NAME);
        for (int pieces = 0; pieces < kMostPieces && !inventory().judgeBagFull(); ++pieces) {
            GoodsData* piece = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, fillerPiece());
            if (!piece || !inventory().addEquipmenOrItem(TOLM_MODE_NORMAL, piece, true)) break;
            fillers.emplace_back(piece);
        }
        const Vec2 standing = currentHero()->getVec();
        if (const setups::Failure failed = setups::meetPaidChest(driver_)) {
            emptyBag();
            reach(false, "no cell for a paid chest beside the hero");
        }
        for (const Direction side : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
            if (TreasureItem* beside = GameLogic::getInstance()->getTreasureForVec(neighbourCell(standing, side));
                beside && beside->objectID == TreasureItem::kPaidChestId && !beside->isOpened())
                chest = beside;
        require(chest != nullptr, "the paid chest does not stand beside the hero");
        require(driver_.until(localText(kPriceQuestion, price), 3), "the paid chest asks no price");
        driver_.enterBackground();
        ledger_.note(Ledger::Entry::Saved, runHoldings());
        driver_.enterForeground();
        ledger_.note(Ledger::Entry::PaidChest,
                     fmt::format("{} {} {} {}", chest->coordinate.x, chest->coordinate.y, diamonds, diamonds - price));
    }
    require(driver_.sees(localText(kPriceQuestion, price)) && driver_.tap(TipsLayer::kOkPicture),
            "the price cannot be agreed to");
    driver_.wait(0.5f);
    if (driver_.sees(TipsLayer::kCleanPicture)) {
        // The price is kept with the opening and the goods drawn as the question comes, so that a game ended at it
        // finds those very goods waiting on the chest.
        require(GameController::getDiamond(DataController::DB_NAME) == diamonds - price,
                "the price is not taken as the full bag's question comes");
        const GoodsView* offered = driver_.find<GoodsView>();
        require(offered && offered->getGoodsData(), "the full bag's question offers no goods");
        {
            const FuseAside noting(fuse_);
            ledger_.note(Ledger::Entry::PaidChest,
                         fmt::format("{} {} {} {} {}", chest->coordinate.x, chest->coordinate.y, diamonds,
                                     diamonds - price, offered->getGoodsData()->goods_id));
        }
        if (random_() % 2 == 0) {
            // He throws a piece away and lets the bag take the goods as it closes.
            for (const RefPtr<GoodsData>& piece : fillers)
                if (piece->have_num > 0 && inventory().destoryEqupmentOrItem(piece.get())) break;
            require(driver_.tap(TipsLayer::kCleanPicture) && driver_.until("BagEquipLayer"),
                    "the bag does not open to make room");
            driver_.wait(0.5f);
            require(driver_.tap("ui_icon_package_back.png") &&
                        driver_.until([this] { return !driver_.sees("BagEquipLayer"); }),
                    "the bag does not close");
            tally("paid chests given room");
        } else {
            require(driver_.tap(TipsLayer::kDiscardPicture), "the goods cannot be let go");
            tally("paid chests let go for a full bag");
        }
    } else {
        tally("paid chests whose goods joined the bag");
    }
    driver_.wait(0.5f);
    answerTips();
    require(chest->isOpened() && GameController::getDiamond(DataController::DB_NAME) == diamonds - price,
            "the paid chest is not opened for its price");
    emptyBag();
}

void Victim::checkPaidChest() {
    if (ledger_.paidChest.empty()) return;
    std::istringstream fields(ledger_.paidChest);
    int x = 0, y = 0, closed = 0, open = 0, drawn = 0;
    require(static_cast<bool>(fields >> x >> y >> closed >> open), "the paid chest's entry cannot be read");
    // Known once the full bag's question has shown them.
    fields >> drawn;
    // The run was saved with the chest closed before its opening began, which holds every moment of the errand.
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(Vec2(x, y));
    require(tile && tile->objectID == TreasureItem::kPaidChestId, "the paid chest is not on its floor");
    const int diamonds = GameController::getDiamond(DataController::DB_NAME);
    require(diamonds == (tile->isTriggered ? open : closed),
            fmt::format("the paid chest stands {} with {} diamonds", tile->isTriggered ? "open" : "closed", diamonds));
    // Goods that still wait on it are those it drew, never a new draw.
    const bool owes = !tile->expandField.empty();
    int owed = 0;
    std::istringstream(tile->expandField) >> owed;
    require(!owes || (tile->isTriggered && drawn != 0 && owed == drawn),
            fmt::format("the paid chest owes goods {} where it drew {}", tile->expandField, drawn));
    tally(owes                ? "paid chests found open with their goods waiting"
          : tile->isTriggered ? "paid chests found open with their price paid"
                              : "paid chests found closed unpaid");
    ledger_.note(Ledger::Entry::PaidChest, "");
}

void Victim::watchExpeditionVideo() {
    reach(UPManager::getInstance()->isReady(AdEventType::PetExpedition), "the map's videos of the day are spent");
    openExpeditionMap();
    PetExploreManager& map = *PetExploreManager::getInstance();
    if (map.refreshOffer() == MapRefreshOffer::Free) {
        // Only a map whose free refresh of the day is used offers the video: the free one is taken first, a commit of
        // its own.
        require(driver_.tap("ui_btn_checkpoint_refresh_01.png"), "the map offers no free refresh");
        driver_.wait(1);
        answerTips();
        noteStep();
        tally("expedition maps rolled by hand");
    }
    if (map.refreshOffer() != MapRefreshOffer::Video) {
        closeExpeditionMap();
        reach(false, "the map offers no video");
    }
    const int watched = DataController::getADPetExploreNum();
    require(driver_.tap("ui_btn_checkpoint_refresh_02.png"), "the map's video cannot be asked for");
    // The stand-in's video ends at once; the refresh it gives back is kept as it returns.
    driver_.wait(1);
    const bool given = map.refreshOffer() == MapRefreshOffer::Free;
    answerTips();
    require(given == (DataController::getADPetExploreNum() == watched + 1),
            "the map's video is counted without its refresh");
    tally(given ? "expedition videos watched" : "expedition videos not saved");
    closeExpeditionMap();
}
