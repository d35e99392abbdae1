#include <gmock/gmock.h>

#include "data/BaseData.h"
#include "data/EquipmentData.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "tests/data/InventoryTest.h"

using Orvane::Tolm::Msg::PlayerDetail;
using Orvane::Tolm::Msg::PlayerEquipment;
using testing::ElementsAre;

namespace {

class PlayerRecords : public InventoryTest {
protected:
    static PlayerDetail detailOf(const GamePlayer& player) {
        PlayerDetail detail;
        NetworkManager::fillDetailFromPlayer(&player, detail);
        return detail;
    }

    static engine::RefPtr<GamePlayer> playerOf(const PlayerDetail& detail) {
        engine::RefPtr<GamePlayer> player = engine::make<GamePlayer>();
        NetworkManager::fillPlayerFromDetail(detail, player);
        return player;
    }
};

}  // namespace

TEST_F(PlayerRecords, FloorsTravelAsOneCodeADepthAndOneADreamDepth) {
    struct Case {
        std::array<int, 4> floors;
        int code;
        std::array<int, 4> back;
    };
    const Case cases[] = {{{100, 100, 37, 0}, 237, {100, 100, 37, 0}},
                          {{5, 0, 0, 0}, 5, {5, 0, 0, 0}},
                          {{100, 0, 3, 0}, 203, {100, 100, 3, 0}},
                          {{0, 0, 0, 0}, 0, {0, 0, 0, 0}},
                          {{100, 100, 100, 100}, 400, {100, 100, 100, 100}}};
    for (const auto& [floors, code, back] : cases) {
        auto* player = engine::make<GamePlayer>();
        player->setMaxGameFloor(floors[0]);
        player->setMaxGameFloor2(floors[1]);
        player->setMaxGameFloor3(floors[2]);
        player->setMaxGameFloor4(floors[3]);
        const PlayerDetail detail = detailOf(*player);
        EXPECT_EQ(detail.deepestFloorCode, code);
        const auto returned = playerOf(detail);
        EXPECT_EQ((std::array{returned->getMaxGameFloor(), returned->getMaxGameFloor2(), returned->getMaxGameFloor3(),
                              returned->getMaxGameFloor4()}),
                  back)
            << code;
    }
    EXPECT_EQ(floorsOfDepth(450), (std::array{100, 100, 100, 100}));

    auto* dreamer = engine::make<GamePlayer>();
    dreamer->setMaxGameFloorDL(37);
    dreamer->setMaxGameFloor2DL(2);
    const PlayerDetail detail = detailOf(*dreamer);
    EXPECT_EQ(detail.dreamFloorCode, 437);
    EXPECT_EQ(playerOf(detail)->getMaxGameFloorDL(), 37);
    EXPECT_EQ(playerOf(detail)->getMaxGameFloor2DL(), 2);
}

TEST_F(PlayerRecords, TheRecordTakesAShortNameAndTheFirstEightPieces) {
    auto* player = engine::make<GamePlayer>();
    player->setNickName(std::string(68, 'a') + "é");
    std::vector<engine::RefPtr<GoodsData>> worn;
    for (int i = 0; i < 10; ++i) worn.emplace_back(piece(i % 2 ? sample::kSword : sample::kArmor));
    player->setEquipmentDatas(worn);
    player->playerId = 77;

    const PlayerDetail detail = detailOf(*player);
    EXPECT_LE(detail.nickName.size(), 61u);
    EXPECT_EQ(detail.nickName, std::string(61, 'a'));
    EXPECT_EQ(detail.playerId, 77u);
    EXPECT_EQ(detail.equipmentCount, 8);
    EXPECT_EQ(detail.equipments[0].goodsId, static_cast<std::uint32_t>(sample::kArmor));
    EXPECT_EQ(detail.equipments[0].equipType, static_cast<int>(EquipSlot::Armor));
    EXPECT_EQ(detail.equipments[7].goodsId, static_cast<std::uint32_t>(sample::kSword));
}

TEST_F(PlayerRecords, ExtraAttributesGoUpInOneListAndComeBackABlockAPair) {
    EquipmentData* sword = piece(sample::kSword);
    sword->addAttrVec = {attributeBlock("atk", "3"), attributeBlock("hp", "5", true), attributeBlock("luck", "2", true),
                         attributeBlock("mp", "0")};
    sword->plusData = attributeBlock("crit", "4");
    sword->strengthen_level = 2;
    sword->gold_point = true;
    auto* player = engine::make<GamePlayer>();
    player->setEquipmentDatas({sword});

    const PlayerEquipment entry = detailOf(*player).equipments[0];
    // The last remodelled block counts from 1; attributes of 0 and the remodel mark stay at home.
    EXPECT_EQ(entry.reformBlock, 3);
    EXPECT_EQ(entry.attributes, R"(["atk",3,"hp",5,"luck",2])");
    EXPECT_EQ(entry.enchantAttributes, R"(["crit",4])");
    EXPECT_EQ(entry.goldPoint, 1);
    EXPECT_EQ(entry.strengthenLevel, 2);
    EXPECT_EQ(entry.haveId, static_cast<std::uint32_t>(sword->have_id));

    const std::vector<engine::RefPtr<GoodsData>> back = playerOf(detailOf(*player))->getEquipmentDatas();
    ASSERT_EQ(back.size(), 1u);
    const EquipmentData* returned = back[0]->asEquipment();
    ASSERT_EQ(returned->addAttrVec.size(), 3u);
    EXPECT_EQ(returned->addAttrVec[0]->atk, 3);
    EXPECT_EQ(returned->addAttrVec[2]->luck, 2);
    EXPECT_THAT((std::vector{returned->addAttrVec[0]->reform, returned->addAttrVec[1]->reform,
                             returned->addAttrVec[2]->reform}),
                ElementsAre(false, false, true));
    EXPECT_EQ(returned->plusData->crit, 4);
    EXPECT_TRUE(returned->gold_point);
    EXPECT_EQ(returned->strengthen_level, 2);
}

TEST_F(PlayerRecords, EveryPlaceOfARecordIsLookedAtAndOddAttributeTextsAreSkipped) {
    PlayerDetail detail;
    detail.equipmentCount = 0;
    detail.equipments[3] = {.goodsId = static_cast<std::uint32_t>(sample::kSword),
                            .haveId = 9,
                            .attributes = R"(["atk",3,7,"hp","luck",2,"mp"])",
                            .enchantAttributes = R"({"crit":4})"};
    detail.equipments[5] = {.goodsId = static_cast<std::uint32_t>(sample::kArmor), .haveId = 0};
    detail.equipments[6] = {.goodsId = 1, .haveId = 10};

    const std::vector<engine::RefPtr<GoodsData>> worn = playerOf(detail)->getEquipmentDatas();
    ASSERT_EQ(worn.size(), 1u);
    const EquipmentData* sword = worn[0]->asEquipment();
    EXPECT_EQ(sword->have_id, 9);
    ASSERT_EQ(sword->addAttrVec.size(), 2u);
    EXPECT_EQ(sword->addAttrVec[0]->atk, 3);
    EXPECT_EQ(sword->addAttrVec[1]->luck, 2);
    EXPECT_FALSE(sword->plusData);
}
