#pragma once

#include <deque>

#include "engine/core/Random.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/looks/FashionManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/Values.h"

/// Goods of the sample tables.
namespace sample {
constexpr int kSword = 10000, kArmor = 30000, kPlainHelm = 20000, kGoldenHelm = 20003, kKingsRing = 80007;
constexpr int kScaledSword = 210001, kScaledArmor = 230001, kThiefsDagger = 210015, kRelic = 220003, kPetClaws = 120014;
constexpr int kWardenSuit[] = {210101, 220101, 230101, 240101, 250101}, kEmberSuit[] = {210102, 230102, 260102};
constexpr int kPick = 90020, kPotion = 90030, kManaPotion = 90040, kElixir = 90043, kMap = 90050, kTooth = 90130;
constexpr int kExpBoost = 110010, kGoldBoost = 110020, kLuckBoost = 110030, kSkillBook = 110040, kRuneBook = 110050;
}  // namespace sample

/// A new game's inventory, loaded as in town: a sword and an armour, both worn.
class InventoryTest : public StateTest {
protected:
    InventoryTest() {
        game().currentScene = GameScene::Town;
        EXPECT_TRUE(bag().initTable());
        // The looks that some goods bring are kept beside the bag.
        EXPECT_TRUE(FashionManager::getInstance()->initTable());
        reloadInTown();
    }
    ~InventoryTest() override { engine::random::setSource({}); }

    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }

    /// The coming random draws; 0 once they are used up.
    static void willDraw(std::deque<std::uint32_t> draws) {
        engine::random::setSource([draws]() mutable {
            if (draws.empty()) return 0u;
            const std::uint32_t next = draws.front();
            draws.pop_front();
            return next;
        });
    }

    static GoodsData* make(int goodsId, int count = 1, bool gilded = false, TOLM_MODE mode = kNormal) {
        GoodsData* goods = bag().createEquipmentOrItem(mode, goodsId);
        goods->setHaveNum(count);
        goods->setGoldPoint(gilded);
        return goods;
    }

    static EquipmentData* piece(int goodsId) { return make(goodsId)->asEquipment(); }

    /// An attribute block holding one value.
    static BaseData* attributeBlock(const char* key, const char* value, bool reformed = false) {
        BaseData* attribute = BaseData::create();
        attribute->caseKeyToAttr(key, value);
        attribute->reform = reformed;
        return attribute;
    }

    /// The newest record of that id in a list.
    static GoodsData* held(int goodsId, GOODS_TYPE list = GOODS_TYPE::Bag) {
        GoodsData* newest = nullptr;
        for (GoodsData* goods : bag().getGoodsVec(list)) {
            if (goods->goods_id == goodsId && (!newest || goods->have_id > newest->have_id)) newest = goods;
        }
        return newest;
    }

    static GoodsData* gain(int goodsId, int count = 1, bool gilded = false, TOLM_MODE mode = kNormal) {
        EXPECT_TRUE(bag().addEquipmenOrItem(mode, make(goodsId, count, gilded, mode), true));
        return isItemId(goodsId) ? bag().getGoldPointItem(goodsId, gilded) : held(goodsId);
    }

    static std::vector<int> ids(const GoodsList& list) {
        std::vector<int> found;
        for (const GoodsData* goods : list) found.push_back(goods->goods_id);
        return found;
    }
    static std::vector<int> ids(GOODS_TYPE list) { return ids(bag().getGoodsVec(list)); }

    /// Pieces of equipment never stack, so a bag full of them takes no more goods.
    static void fillBag(int pieceId) {
        while (bag().addEquipmenOrItem(kNormal, make(pieceId), true)) {
        }
    }
    static void makeRoom(int pieceId, int pieces) {
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag)) {
            const DBUtil::PreparingSave preparing;
            if (pieces > 0 && goods->goods_id == pieceId && !goods->isWear && bag().destoryEqupmentOrItem(goods))
                --pieces;
        }
    }

    static void reloadInTown() {
        writeToRun(false);
        EXPECT_TRUE(bag().updateData(kNormal, false));
    }

    static void startRun(TOLM_MODE mode) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
        }
        EXPECT_TRUE(bag().updateData(mode, false));
        writeToRun(true);
        EXPECT_TRUE(bag().transferData(mode, false, true));
        {
            const DBUtil::PreparingSave preparing;
            if (mode == kDream) EXPECT_TRUE(bag().commitDataToDB(mode));
        }
        bag().readOldData(mode, false);
    }

    /// Whether the save took the bag home.
    static bool returnFromRun(TOLM_MODE mode) {
        bool carried = false;
        {
            // As the return's commit writes the bag home, in one transaction.
            sql::Transaction handOver;
            EXPECT_TRUE(bag().commitDataToDB(mode));
            writeToRun(false);
            carried = bag().cleanData(mode, true) && bag().transferData(mode, true, false);
            carried = handOver.commit() && carried;
        }
        reloadInTown();
        return carried;
    }

    /// Makes every insert into the table fail from now on.
    static void refuseInserts(const std::string& table) {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run(
            fmt::format("create trigger no_{0} before insert on {0} begin select raise(abort, 'full'); end", table)));
    }

private:
    static void writeToRun(bool inRun) {
        bag().switchToWriteToTemp(inRun);
        bag().switchToWriteToDb(!inRun);
    }
};
