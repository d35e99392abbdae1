#include <filesystem>

#include "engine/io/Files.h"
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
    game().addGold(kNormal, 50);
    EXPECT_FALSE(GameController::tolmReadFiles());

    ASSERT_TRUE(files::write(path(), ""));
    EXPECT_FALSE(GameController::tolmReadFiles());
    EXPECT_EQ(game().getGold(kNormal), 150);

    GameController::removeTolmArchivePoint();
    EXPECT_FALSE(files::exists(path()));
}
