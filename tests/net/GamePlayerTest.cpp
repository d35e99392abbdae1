#include <gmock/gmock.h>

#include <fmt/core.h>

#include <limits>

#include "data/BaseData.h"
#include "data/EquipmentData.h"
#include "foundation/Json.h"
#include "net/GamePlayer.h"
#include "tests/data/InventoryTest.h"

using enum LeaderboardType;

namespace {

class PublicProfile : public InventoryTest {
protected:
    /// A JSON text as a JSON string, the way the cloud hands pieces back.
    static std::string quoted(const std::string& json) {
        const std::string array = JsonArray().add(json).dump();
        return array.substr(1, array.size() - 2);
    }

    static engine::RefPtr<GamePlayer> playerWithPieces(const std::string& entries) {
        auto player = engine::make<GamePlayer>();
        player->setJson(R"({"newEquipments":)" + entries + "}");
        return player;
    }
};

}  // namespace

TEST_F(PublicProfile, OnlyTheShownValuesMarkTheProfileChanged) {
    struct Case {
        const char* what;
        void (*apply)(GamePlayer&);
        bool marks;
    };
    const Case cases[] = {
        {"nick name", [](GamePlayer& p) { p.setNickName("Ann"); }, true},
        {"user name", [](GamePlayer& p) { p.setUsername("ann"); }, true},
        {"level", [](GamePlayer& p) { p.setCharacterLevel(3); }, true},
        {"helmet", [](GamePlayer& p) { p.setHelmetVisible(false); }, true},
        {"score", [](GamePlayer& p) { p.setScore(Gold, 5); }, true},
        {"same level", [](GamePlayer& p) { p.setCharacterLevel(0); }, false},
        {"same nick name", [](GamePlayer& p) { p.setNickName(""); }, false},
        {"zero score", [](GamePlayer& p) { p.setScore(HeroLevel, 0); }, false},
        {"object id", [](GamePlayer& p) { p.setObjectId("o1"); }, false},
        {"attached user", [](GamePlayer& p) { p.setAttachedUserId("u1"); }, false},
        {"password", [](GamePlayer& p) { p.setPassword("pw"); }, false},
        {"rank", [](GamePlayer& p) { p.setRank(Gold, 4); }, false},
        {"equipment", [](GamePlayer& p) { p.setEquipmentDatas({}); }, false},
    };
    for (const Case& c : cases) {
        auto player = engine::make<GamePlayer>();
        c.apply(*player);
        EXPECT_EQ(player->changed, c.marks) << c.what;
    }

    auto player = engine::make<GamePlayer>();
    EXPECT_EQ(player->getScore(DreamScore), 0);
    player->setRank(Gold, 4);
    EXPECT_EQ(player->getRank(Gold), 4);
    EXPECT_EQ(player->getRank(HeroLevel), 0);
    EXPECT_TRUE(player->getHelmetVisible());
}

TEST_F(PublicProfile, TheJsonFormReadsItsMembersAndSkipsOthers) {
    auto player = engine::make<GamePlayer>();
    player->setWealth(40);
    player->setMaxGameFloor4(9);
    player->changed = false;
    player->setJson(R"({"playerId":"abc","username":"ann","pwd":"secret","nickName":"Ann","characterLevel":12.9,
        "wealth":"lots","maxGameFloor4":50,"helmetVisible":false,"iconURL":"pic","maxGameFloor3":-2.7})");
    EXPECT_EQ(player->getObjectId(), "abc");
    EXPECT_EQ(player->getUsername(), "ann");
    EXPECT_EQ(player->getPasswrod(), "secret");
    EXPECT_EQ(player->getNickName(), "Ann");
    EXPECT_EQ(player->getCharacterLevel(), 12);
    EXPECT_EQ(player->getMaxGameFloor3(), -2);
    EXPECT_EQ(player->getWealth(), 40) << "a member of another type is skipped";
    EXPECT_EQ(player->getMaxGameFloor4(), 9) << "not a member of this form";
    EXPECT_FALSE(player->getHelmetVisible());
    EXPECT_EQ(player->getIconURL(), "pic");
    EXPECT_TRUE(player->changed);

    auto untouched = engine::make<GamePlayer>();
    for (const char* text : {"[1,2]", "not json", "\"text\""}) untouched->setJson(text);
    EXPECT_FALSE(untouched->changed);
}

TEST_F(PublicProfile, ANumberThatNoWholeNumberHoldsIsSkipped) {
    auto player = engine::make<GamePlayer>();
    player->setWealth(40);
    player->setCharacterLevel(3);
    player->setJson(R"({"wealth":1e300,"characterLevel":-2147483649,"maxGameFloor":2147483647.9,
        "maxGameFloor2":-2147483648.9})");
    EXPECT_EQ(player->getWealth(), 40);
    EXPECT_EQ(player->getCharacterLevel(), 3);
    EXPECT_EQ(player->getMaxGameFloor(), 2147483647);
    EXPECT_EQ(player->getMaxGameFloor2(), -2147483648);

    const int plainRarity = piece(sample::kArmor)->rare;
    const std::string huge = fmt::format(
        R"({{"gameId":{},"haveId":9,"rarity":1e300,"strengthenLevel":-1e300,"key1":"atk","value1":1e300,
            "key2":"crit","value2":-1e300}})",
        sample::kArmor);
    const auto worn = playerWithPieces("[" + quoted(huge) + "]")->getEquipmentDatas();
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->rare, plainRarity);
    const EquipmentData* armor = worn[0]->asEquipment();
    ASSERT_EQ(armor->addAttrVec.size(), 2u);
    EXPECT_EQ(armor->addAttrVec[0]->atk, std::numeric_limits<int>::max());
    EXPECT_EQ(armor->addAttrVec[1]->crit, std::numeric_limits<int>::min());
}

TEST_F(PublicProfile, PiecesComeBackFromTheirTexts) {
    const int plainRarity = piece(sample::kSword)->rare;
    ASSERT_LE(plainRarity, 2) << "the sample sword must be of a low rarity";
    const std::string golden =
        fmt::format(R"({{"objectId":"p1","gameId":{},"haveId":7,"goldened":true}})", sample::kSword);
    const std::string goldenButPlain =
        fmt::format(R"({{"gameId":{},"haveId":8,"goldened":true,"rarity":1,"strengthenLevel":2,"reformedCount":1}})",
                    sample::kSword);
    const std::string gap = fmt::format(
        R"({{"gameId":{},"haveId":9,"key1":"atk","value1":3,"key3":"speed","value3":0.5,"reformedAttrIndex":2,
            "key4":"crit","value4":4}})",
        sample::kArmor);
    auto player = playerWithPieces("[" + quoted(golden) + "," + quoted(goldenButPlain) + "," + quoted(gap) + "]");

    const auto worn = player->getEquipmentDatas();
    ASSERT_EQ(worn.size(), 3u);
    EXPECT_EQ(worn[0]->objectId, "p1");
    EXPECT_EQ(worn[0]->have_id, 7);
    EXPECT_TRUE(worn[0]->gold_point);
    EXPECT_EQ(worn[0]->rare, 3);
    EXPECT_EQ(worn[1]->rare, 1);
    EXPECT_EQ(worn[1]->strengthen_level, 2);
    EXPECT_EQ(worn[1]->reform_num, 1);

    const EquipmentData* armor = worn[2]->asEquipment();
    ASSERT_EQ(armor->addAttrVec.size(), 2u);
    EXPECT_EQ(armor->addAttrVec[0]->atk, 3);
    EXPECT_FALSE(armor->addAttrVec[0]->reform);
    EXPECT_FLOAT_EQ(armor->addAttrVec[1]->speed, 0.5f);
    EXPECT_TRUE(armor->addAttrVec[1]->reform);
    ASSERT_TRUE(armor->plusData);
    EXPECT_EQ(armor->plusData->crit, 4);
}

TEST_F(PublicProfile, UnusablePiecesKeepTheListThatWasHeld) {
    auto player = engine::make<GamePlayer>();
    player->setEquipmentDatas({piece(sample::kSword)});
    const std::string unusable[] = {
        "[]",
        "[" + quoted("not json") + "]",
        "[" + quoted(fmt::format(R"({{"gameId":{}}})", sample::kSword)) + "]",
        "[" + quoted(fmt::format(R"({{"gameId":{},"haveId":0}})", sample::kSword)) + "]",
        "[" + quoted(R"({"gameId":1,"haveId":3})") + "]",
        fmt::format(R"([{{"gameId":{},"haveId":3}}])", sample::kSword),
    };
    for (const std::string& entries : unusable) {
        player->setJson(R"({"newEquipments":)" + entries + "}");
        ASSERT_EQ(player->getEquipmentDatas().size(), 1u) << entries;
        EXPECT_EQ(player->getEquipmentDatas()[0]->goods_id, sample::kSword) << entries;
    }
}

TEST_F(PublicProfile, TheWrittenFormCarriesTheShownValuesAndEachPiece) {
    EquipmentData* sword = piece(sample::kSword);
    sword->objectId = "p1";
    sword->addAttrVec = {attributeBlock("speed", "0.5"), attributeBlock("hp", "5", true)};
    sword->plusData = nullptr;
    EquipmentData* armor = piece(sample::kArmor);
    armor->addAttrVec = {attributeBlock("atk", "3")};
    armor->plusData = attributeBlock("crit", "4");
    auto player = engine::make<GamePlayer>();
    player->setNickName("Ann");
    player->setCharacterLevel(4);
    player->setMaxGameFloor4(80);
    player->setUsername("ann");
    player->setPassword("secret");
    player->setEquipmentDatas({sword, armor});

    const Json written = Json::parse(player->getJson());
    EXPECT_EQ(written["nickName"].asString(), "Ann");
    EXPECT_EQ(written["characterLevel"].asInt(), 4);
    EXPECT_EQ(written["helmetVisible"].asBool(), true);
    for (const char* absent : {"maxGameFloor4", "username", "pwd", "playerId", "iconURL"})
        EXPECT_FALSE(written[absent]) << absent;

    const std::vector<Json> pieces = written["newEquipments"].elements();
    ASSERT_EQ(pieces.size(), 2u);
    const Json& first = pieces[0];
    EXPECT_EQ(first["objectId"].asString(), "p1");
    EXPECT_EQ(first["gameId"].asInt(), sample::kSword);
    EXPECT_EQ(first["haveId"].asInt(), sword->have_id);
    EXPECT_FALSE(first["key1"]) << "a speed of 0.5 is nothing as a whole number";
    EXPECT_EQ(first["key2"].asString(), "hp");
    EXPECT_EQ(first["value2"].asInt(), 5);
    EXPECT_EQ(first["key3"].asString(), "");
    EXPECT_EQ(first["reformedAttrIndex"].asInt(), 1);
    EXPECT_EQ(first["key4"].asString(), "");
    EXPECT_EQ(first["value4"].asInt(), 0);
    const Json& second = pieces[1];
    EXPECT_EQ(second["key1"].asString(), "atk");
    EXPECT_EQ(second["key2"].asString(), "");
    EXPECT_EQ(second["value3"].asInt(), 0);
    EXPECT_EQ(second["reformedAttrIndex"].asInt(), -1);
    EXPECT_EQ(second["key4"].asString(), "crit");
    EXPECT_EQ(second["value4"].asInt(), 4);

    // Read back as the cloud hands it: each piece as a text.
    JsonArray texts;
    for (const Json& entry : pieces) texts.add(entry.dump());
    auto copy = playerWithPieces(texts.dump());
    ASSERT_EQ(copy->getEquipmentDatas().size(), 2u);
    EXPECT_EQ(copy->getEquipmentDatas()[1]->asEquipment()->plusData->crit, 4);
    EXPECT_TRUE(copy->getEquipmentDatas()[0]->asEquipment()->addAttrVec[0]->reform);
}

TEST_F(PublicProfile, AnEmptyListIsStillWritten) {
    const Json written = Json::parse(engine::make<GamePlayer>()->getJson());
    EXPECT_TRUE(written["newEquipments"].isArray());
    EXPECT_TRUE(written["newEquipments"].elements().empty());
}
