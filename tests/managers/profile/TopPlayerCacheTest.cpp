/*
 * Sends lists of other players through the cache database and compares what comes back with what
 * went in. The fixture builds players with pieces that are not in this player's bag, then saves
 * and loads them in one step. The tests cover which values and pieces survive, how pieces stay
 * with their owner when user names are empty or serial numbers repeat, and that loading leaves the
 * player's own goods untouched. The last test covers the separately stored ids and nicknames.
 */
#include <gmock/gmock.h>

#include "data/BaseData.h"
#include "data/EquipmentData.h"
#include "engine/io/Files.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/TopPlayerSettings.h"
#include "net/GamePlayer.h"
#include "tests/data/InventoryTest.h"

namespace {

class TopPlayerCache : public InventoryTest {
protected:
    CloudStorageManager* manager = CloudStorageManager::getInstance();

    /// A piece of another player's, which is none of this player's goods.
    static EquipmentData* othersPiece(int goodsId, int haveId) {
        EquipmentData* piece = EquipmentData::create(kNormal, goodsId, false, false);
        // The serial number is set by hand, so that tests can make it repeat between players or
        // match one of this player's own goods.
        piece->have_id = haveId;
        return piece;
    }

    static engine::RefPtr<GamePlayer> player(const std::string& username, const std::string& nickName,
                                             std::vector<engine::RefPtr<GoodsData>> worn) {
        auto made = engine::make<GamePlayer>();
        made->setUsername(username);
        made->setNickName(nickName);
        made->setEquipmentDatas(std::move(worn));
        return made;
    }

    // The result is built from the database, so a check on it tests the stored columns and not the
    // objects passed in.
    CloudStorageManager::Players saveAndLoad(CloudStorageManager::Players players) {
        manager->saveTopPlayersDataToDB(std::move(players));
        return manager->loadTopPlayersDataFromDB();
    }
};

}  // namespace

TEST_F(TopPlayerCache, PlayersComeBackWithTheirValuesAndWornPieces) {
    EquipmentData* sword = othersPiece(sample::kSword, 5);
    // Five blocks go in and three come back: atk, hp and defence are kept, crit and dodge are
    // dropped. Only the hp block is marked as reformed.
    sword->addAttrVec = {attributeBlock("atk", "3"), attributeBlock("hp", "7", true), attributeBlock("defence", "2"),
                         attributeBlock("crit", "9"), attributeBlock("dodge", "4")};
    sword->plusData = attributeBlock("crit", "4");
    sword->rare = 4;
    // The same kind of sword under another serial number competes for the one weapon place, and
    // must not come back.
    EquipmentData* spare = othersPiece(sample::kSword, 6);
    EquipmentData* armor = othersPiece(sample::kArmor, 8);
    armor->addAttrVec = {attributeBlock("reform", "1")};
    // A null enchantment must survive the save, and comes back as an empty block rather than as
    // null.
    armor->plusData = nullptr;

    // Both kinds of quote here, and the apostrophe in the second user name, would break a
    // statement that pasted the text in without escaping it.
    auto first = player("ann_1", "Ann \"the\" 'Bold'", {sword, spare, armor});
    first->setCharacterLevel(31);
    first->setMaxGameFloor3(12);
    first->setMaxGameFloor4(3);
    first->setWealth(900);
    first->setMonsterKillingCount(77);
    first->setHelmetVisible(false);
    first->setModelEye(1004);
    auto second = player("bob's", "Bob", {});

    const auto loaded = saveAndLoad({first, second});
    ASSERT_EQ(loaded.size(), 2u);
    const GamePlayer& ann = *loaded[0];
    EXPECT_EQ(ann.getUsername(), "ann_1");
    EXPECT_EQ(ann.getNickName(), "Ann \"the\" 'Bold'");
    EXPECT_EQ(ann.getCharacterLevel(), 31);
    EXPECT_EQ(ann.getMaxGameFloor3(), 12);
    EXPECT_EQ(ann.getMaxGameFloor4(), 3);
    EXPECT_EQ(ann.getWealth(), 900);
    EXPECT_EQ(ann.getMonsterKillingCount(), 77);
    EXPECT_EQ(ann.getModelEye(), 1004);
    EXPECT_FALSE(ann.getHelmetVisible());

    // Of the two swords only the first is named by the weapon column.
    const auto worn = ann.getEquipmentDatas();
    ASSERT_EQ(worn.size(), 2u);
    const EquipmentData* keptSword = worn[0]->asEquipment();
    EXPECT_EQ(keptSword->have_id, 5);
    EXPECT_EQ(keptSword->rare, 4);
    ASSERT_EQ(keptSword->addAttrVec.size(), 3u) << "only three extra blocks are kept";
    EXPECT_EQ(keptSword->addAttrVec[0]->atk, 3);
    EXPECT_EQ(keptSword->addAttrVec[1]->hp, 7);
    EXPECT_TRUE(keptSword->addAttrVec[1]->reform);
    // The reform flag belongs to a single block and must not spread to its neighbours.
    EXPECT_FALSE(keptSword->addAttrVec[0]->reform);
    EXPECT_EQ(keptSword->addAttrVec[2]->defence, 2);
    ASSERT_TRUE(keptSword->plusData);
    EXPECT_EQ(keptSword->plusData->crit, 4);

    const EquipmentData* keptArmor = worn[1]->asEquipment();
    EXPECT_EQ(keptArmor->have_id, 8);
    ASSERT_EQ(keptArmor->addAttrVec.size(), 3u) << "missing blocks come back empty";
    // One block went in and two were filled up. The one saved holds nothing but the reform flag,
    // which is expected to count as no attribute, so all three give 0.
    for (const auto& block : keptArmor->addAttrVec) EXPECT_EQ(BaseData::attrToId(block), 0);
    ASSERT_TRUE(keptArmor->plusData) << "a piece without enchantment comes back with an empty one";

    EXPECT_EQ(loaded[1]->getUsername(), "bob's");
    EXPECT_TRUE(loaded[1]->getEquipmentDatas().empty());
}

TEST_F(TopPlayerCache, PlayersOfTheServerKeepTheirOwnPiecesThoughTheyHaveNoUserName) {
    // With every user name empty, name and serial number together do not tell the pieces apart:
    // number 3 is worn by all three players, twice on the same kind of sword.
    auto first = player("", "Ann", {othersPiece(sample::kSword, 3)});
    auto second = player("", "Bob", {othersPiece(sample::kArmor, 3), othersPiece(sample::kSword, 4)});
    auto third = player("", "Cy", {othersPiece(sample::kSword, 3)});
    // The only difference between Cy's sword and Ann's, so a mix-up of the two shows in the
    // rarity.
    third->getEquipmentDatas()[0]->rare = 5;

    const auto loaded = saveAndLoad({first, second, third});
    ASSERT_EQ(loaded.size(), 3u);
    ASSERT_EQ(loaded[0]->getEquipmentDatas().size(), 1u);
    EXPECT_EQ(loaded[0]->getEquipmentDatas()[0]->goods_id, sample::kSword);
    EXPECT_NE(loaded[0]->getEquipmentDatas()[0]->rare, 5) << "Cy's sword has the same serial number";
    ASSERT_EQ(loaded[1]->getEquipmentDatas().size(), 2u);
    // Bob was given his armor first and his sword second; the sword, number 4, comes back first.
    EXPECT_EQ(loaded[1]->getEquipmentDatas()[0]->have_id, 4) << "worn pieces come back in the order of their slots";
    ASSERT_EQ(loaded[2]->getEquipmentDatas().size(), 1u);
    EXPECT_EQ(loaded[2]->getEquipmentDatas()[0]->rare, 5);
    EXPECT_EQ(loaded[2]->getUsername(), "");
}

TEST_F(TopPlayerCache, LoadingLeavesThePlayersOwnGoodsAlone) {
    GoodsData* own = held(sample::kSword, GOODS_TYPE::Worn);
    ASSERT_TRUE(own);
    ASSERT_FALSE(own->lock);
    // Takes both the kind and the serial number of the player's own sword, so that a load which
    // looked pieces up among the player's goods would hit that one.
    EquipmentData* same = othersPiece(sample::kSword, own->have_id);
    same->lock = true;
    same->enchant = true;
    same->new_goods = true;

    const auto loaded = saveAndLoad({player("ann", "Ann", {same})});
    ASSERT_EQ(loaded.size(), 1u);
    const GoodsData* cached = loaded[0]->getEquipmentDatas().at(0).get();
    EXPECT_TRUE(cached->lock);
    EXPECT_TRUE(cached->enchant);
    EXPECT_TRUE(cached->new_goods);

    // Goes back to the save, since flags that leaked into the player's own sword might otherwise
    // show only after the next start.
    reloadInTown();
    const GoodsData* reloaded = held(sample::kSword, GOODS_TYPE::Worn);
    ASSERT_TRUE(reloaded);
    EXPECT_FALSE(reloaded->lock);
    EXPECT_FALSE(reloaded->enchant);
}

TEST_F(TopPlayerCache, NothingCachedReadsAsNoPlayers) {
    // Must come before any load or save, as the file exists by the end of this test even though no
    // player was ever stored.
    EXPECT_FALSE(engine::files::exists(engine::files::getWritablePath() + "TopPlayers.db"));
    EXPECT_TRUE(manager->loadTopPlayersDataFromDB().empty());
    EXPECT_TRUE(saveAndLoad({}).empty());
    EXPECT_TRUE(engine::files::exists(engine::files::getWritablePath() + "TopPlayers.db"));
}

TEST_F(TopPlayerCache, TheStoredIdsAndNickNamesKeepEntriesBeyondTheCount) {
    manager->saveTopPlayerGameUserIdsAndNickNames({"a", "b", "c"}, {"A", "B", "C"});
    // Overwrites places 1 and 2 and leaves 3, so the ids now read d, e, c with a count of 2.
    // Places are counted from 1 and keyed by text.
    manager->saveTopPlayerGameUserIdsAndNickNames({"d", "e"}, {"D", "E"});
    EXPECT_EQ(kTopPlayerCount.get(), 2);
    EXPECT_EQ(kTopPlayerGameUserIds.get("1"), "d");
    EXPECT_EQ(kTopPlayerNickNames.get("2"), "E");
    EXPECT_EQ(kTopPlayerGameUserIds.get("3"), "c");
    // Clearing sets only the count to 0 and the entries stay, so a reader has to go by the count
    // and not by whether an entry is there.
    manager->clearTopPlayerGameUserIdsAndNickNames();
    EXPECT_EQ(kTopPlayerCount.get(), 0);
    EXPECT_EQ(kTopPlayerGameUserIds.get("1"), "d");
}
