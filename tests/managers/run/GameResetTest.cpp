#include "managers/run/GameReset.h"

#include "foundation/SchemaMark.h"

#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

class GameReset : public InventoryTest {
protected:
    GameReset() {
        GameController::addDiamond(700 - diamonds());
        DataController::setIsFirstPlayGame(false);
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int tables() {
        return sql::query("select count(*) as n from sqlite_master where type = 'table'").at(0).getInt("n");
    }
    static bool hasStateTable() {
        return !sql::query(std::string("select name from sqlite_master where name = '") + TABLE_GAMECONTROLLER_NAME +
                           "'")
                    .empty();
    }
};

TEST_F(GameReset, TheSaveKeepsOnlyItsRootAndTheNextStartMakesANewHero) {
    ASSERT_TRUE(hasStateTable());
    ASSERT_TRUE(schema_mark::store());
    const std::int64_t now = kStartTime + 3600;
    EXPECT_TRUE(game_reset::wipeSave(now));
    EXPECT_FALSE(hasStateTable());
    EXPECT_EQ(schema_mark::stored(), 0) << "the tables made anew are upgraded again";
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(GameController::getResetTime(), now);
    EXPECT_TRUE(DataController::getIsFirstPlayGame());
    EXPECT_TRUE(DataController::getNeedShowBlackText());
}

TEST_F(GameReset, AResetThatTheSaveCannotKeepChangesNothing) {
    const int before = tables();
    {
        const RefusedWrites full;
        EXPECT_FALSE(game_reset::wipeSave(kStartTime));
    }
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(diamonds(), 700);
    EXPECT_FALSE(DataController::getIsFirstPlayGame());
}

}  // namespace
