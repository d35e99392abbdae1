// The errands of a run at the dungeon's workshops: the enchantment desk and the golden touch, each met on the floor
// where the run starts. What lies in a slot is the bag's until the work's commit, which the run's ledger holds the
// continued run to.

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/workshops/WorkshopLayer.h"
#include "managers/inventory/Inventory.h"
#include "map/model/MapManager.h"
#include "state/GameController.h"
#include "tests/support/driver/Setups.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kPatience = 15;

GameController& game() { return *GameController::getInstance(); }
constexpr Vec2 kOnBench{40, 1000};
constexpr int kMostMaterials = 3;
constexpr const char* kBagPages[] = {"ui_btn_equipment_pageequipped_0.png", "ui_btn_equipment_page1_0.png",
                                     "ui_btn_equipment_page2_0.png", "ui_btn_equipment_page3_0.png"};

bool isMaterial(const GoodsData& goods) { return goods.goodsType == GOODS_TYPE::Material; }
bool isEquipment(const GoodsData& goods) { return goods.wasEquipment(); }

/// The golden goods of the bag, piece by piece.
int goldenPieces() {
    int pieces = 0;
    for (const GoodsData* goods : inventory().getGoodsVec(GOODS_TYPE::Bag))
        if (goods->gold_point) pieces += goods->have_num;
    return pieces;
}

}  // namespace

bool Victim::openWorkshop(const char* screen) {
    if (!driver_.until(screen, 3)) return false;
    return driver_.until(
        [this] {
            const auto* workshop = driver_.find<WorkshopLayer>();
            return workshop && workshop->isShown;
        },
        kPatience);
}

bool Victim::layOnBench(const std::function<bool(const GoodsData&)>& wanted) {
    for (const char* page : kBagPages) {
        if (!driver_.tap(page)) continue;
        driver_.wait(0.3f);
        for (const GoodsView* cell : driver_.find<BagBox>()->pageGoodsViews) {
            if (cell->getDisable() || !wanted(*cell->getGoodsData())) continue;
            driver_.drag(worldPositionOf(cell), kOnBench);
            driver_.wait(0.3f);
            return true;
        }
    }
    return false;
}

void Victim::leaveWorkshop() {
    driver_.back();
    require(driver_.until([this] { return !driver_.find<WorkshopLayer>(); }, kPatience), "the workshop stays");
    answerTips();
}

void Victim::enchant() {
    reach(!setups::meetEnchanter(driver_) && openWorkshop("EnchantmentLayer"), "the enchanter does not come");
    int materials = 0;
    if (layOnBench(isEquipment)) {
        const int wanted = 1 + static_cast<int>(random_() % kMostMaterials);
        while (materials < wanted && layOnBench(isMaterial)) ++materials;
    }
    if (materials == 0 || !driver_.tap("btn_enchant_enchantconfirm.png")) {
        leaveWorkshop();
        reach(false, "the bag holds nothing to enchant with");
    }
    driver_.wait(1);
    // Too little MP, or the result.
    answerTips();
    require(openWorkshop("EnchantmentLayer"), "the enchantment does not end");
    leaveWorkshop();
    tally(fmt::format("enchantments tried with {} materials", materials));
}

void Victim::gildAtTheGoldenTouch() {
    // The town's goods are golden already: the player first looks in the floor's chests for some that are not.
    const auto gildable = [] {
        return std::ranges::any_of(inventory().getGoodsVec(GOODS_TYPE::Bag), [](const GoodsData* goods) {
            return (isEquipment(*goods) || isMaterial(*goods)) && goods->rare < kRarityGolden && !goods->lock;
        });
    };
    std::vector<Vec2> chests;
    for (const TileData* tile : MapManager::getInstance()->mapData->tileDatas)
        if (tile->occupyType == OccupyType::Chest && !tile->isTriggered) chests.push_back(tile->coord());
    const int floor = game().getCurrentFloor();
    for (const Vec2 chest : chests) {
        if (gildable() || game().getCurrentFloor() != floor) break;
        walkTo(chest);
    }
    reach(game().getCurrentFloor() == floor, "the way to the chests led down the stairs");
    reach(!setups::meetGoldenToucher(driver_) && openWorkshop("GoldenTouchLayer"), "the golden touch does not come");
    const int golden = goldenPieces();
    const bool laid =
        layOnBench(random_() % 2 == 0 ? isMaterial : isEquipment) || layOnBench([](const GoodsData&) { return true; });
    if (!laid || !driver_.tap("ui_goldenfinger_btn_goldenfinger.png")) {
        leaveWorkshop();
        reach(false, "the bag holds nothing to gild");
    }
    driver_.wait(1);
    // The full bag's word, or the result.
    answerTips();
    require(openWorkshop("GoldenTouchLayer"), "the golden touch does not end");
    leaveWorkshop();
    tally(goldenPieces() != golden ? "golden touches" : "golden touches refused");
}
