/*
 * Tests when an archive of the save is taken and what a failed restore leaves behind. Gold serves
 * as the witness: a game starts with 100 and the tests add 50, so 150 means that the current save
 * is still in place.
 */
#include <filesystem>

#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/MyUtil.h"
#include "tests/state/StateTest.h"

using namespace engine;

namespace {

class ArchivePoint : public StateTest {
protected:
    static std::string path() { return DataController::databasePath(DataController::DB_ARCHIVE_POINT_NAME); }
};

}  // namespace

TEST_F(ArchivePoint, AMissingOrEmptyArchiveLeavesTheSaveAlone) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 50));
    }
    EXPECT_FALSE(GameController::tolmReadFiles());

    // An empty file exists but holds no save, so the restore must turn it down just as it does a
    // missing one.
    ASSERT_TRUE(files::write(path(), ""));
    EXPECT_FALSE(GameController::tolmReadFiles());
    EXPECT_EQ(game().getGold(kNormal), 150);

    GameController::removeTolmArchivePoint();
    EXPECT_FALSE(files::exists(path()));
}

TEST_F(ArchivePoint, ARestoreThatCannotBeWrittenLeavesTheSaveWhole) {
    // The archive is copied before the gold is added and so holds 100; a restore that went through
    // would show in the last check.
    ASSERT_TRUE(MyUtil::copyFile(DataController::DB_NAME, DataController::DB_ARCHIVE_POINT_NAME));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 50));
    }
    // Whatever stands in the way of the new copy, the old file must stay as it was.
    std::filesystem::create_directory(DataController::databasePath() + ".new");

    EXPECT_FALSE(GameController::tolmReadFiles());
    EXPECT_TRUE(GameController::verifyDBFileCorrectness(DataController::DB_NAME));
    EXPECT_EQ(game().getGold(kNormal), 150);
}

TEST_F(ArchivePoint, IsNotTakenOnOtherFloorsOrInOtherModes) {
    // Floor 2001 is tried only in kDream and kEndless, so those two places are about the mode; the
    // kNormal ones are about the floor.
    const std::pair<TOLM_MODE, int> places[] = {{kNormal, 7},    {kNormal, 1001}, {kNormal, 2000},
                                                {kNormal, 2012}, {kDream, 2001},  {kEndless, 2001}};
    for (const auto& [mode, floor] : places) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
            EXPECT_TRUE(game().setCurrentFloor(floor));
        }
        game().saveTolmArchivePoint();
        EXPECT_FALSE(files::exists(path())) << "mode " << mode << ", floor " << floor;
    }
}
