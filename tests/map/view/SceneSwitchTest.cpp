#include "map/view/SceneSwitchNode.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "map/model/FloorTables.h"
#include "map/view/MapBackgroundLayer.h"
#include "roles/FloorView.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/driver/Stairs.h"
#include "tests/support/driver/Steering.h"

using namespace engine;

namespace {

using Stairs = DungeonTest;

std::vector<Texture*> picturesOfTheFloor() {
    std::vector<Texture*> pictures = picturesUnder(*floorView().mapNode());
    std::ranges::copy(picturesUnder(*floorView().backgroundLayer()), std::back_inserter(pictures));
    return pictures;
}

// Behind the curtain the frames put the next floor's pictures on the card, so that the first frame that draws the
// floor decodes none of them.
TEST_F(Stairs, TheNextFloorIsDrawnOnlyOnceAllItsPicturesAreOnTheCard) {
    enterDungeon(1);
    int hiddenFrames = 0, pendingWhenBuilt = -1, missingWhenShown = -1;
    ASSERT_TRUE(driver.drawEveryFrame([&](const Driver::FrameCost&) {
        if (game().getCurrentFloor() == 1 || missingWhenShown >= 0) return;
        const std::vector<Texture*> pictures = picturesOfTheFloor();
        const int missing = static_cast<int>(std::ranges::count(pictures, false, &Texture::isUploaded));
        if (pendingWhenBuilt < 0) pendingWhenBuilt = missing;
        if (!floorView().mapNode()->isVisible()) {
            ++hiddenFrames;
            return;
        }
        missingWhenShown = missing;
    }));
    const std::optional<std::string> failure = takeStairs(driver);
    ASSERT_FALSE(failure) << *failure;
    ASSERT_EQ(game().getCurrentFloor(), 2);

    EXPECT_GT(pendingWhenBuilt, 0) << "the floor brought no picture of its own";
    EXPECT_GE(hiddenFrames, 1);
    EXPECT_EQ(missingWhenShown, 0);
    EXPECT_TRUE(floorView().backgroundLayer()->isVisible());
}

/// The saved cells of the floor, folded into one number.
std::uint64_t savedCells() {
    std::uint64_t fold = 14695981039346656037ull;
    const auto reader = [](void* context, int columns, char** values, char**) {
        auto& into = *static_cast<std::uint64_t*>(context);
        for (int column = 0; column < columns; ++column) {
            for (const char* at = values[column] ? values[column] : "-"; *at; ++at)
                into = (into ^ static_cast<unsigned char>(*at)) * 1099511628211ull;
            into = (into ^ '|') * 1099511628211ull;
        }
        return 0;
    };
    DBUtil::getDataInfo(std::string("select * from ") + kTileTable + " order by 1, 2", reader, &fold);
    return fold;
}

// The frame that builds the next floor neither saves it nor commits the run: the frames behind the curtain do, one
// step a frame, within the floor change's transaction, and no draw from the random source comes between the building
// and the showing, so that a seed gives the floors that it gave when all of it was one frame.
TEST_F(Stairs, TheNextFloorIsSavedAndCommittedBehindTheCurtainAndASeedGivesTheSameFloors) {
    std::minstd_rand scripted(20261230);
    long draws = 0;
    random::setSource([&] {
        ++draws;
        return static_cast<std::uint32_t>(scripted());
    });
    enterDungeon(1);
    struct Seen {
        int frame = -1;
        bool inTransaction = false;
        std::uint64_t cells = 0;
        long draws = 0;
    };
    Seen built, shown;
    int frame = 0, floorOnShow = 0, freeBehindTheCurtain = 0;
    std::uint64_t cellsBefore = 0, cellsBeforeBuilding = 0;
    ASSERT_TRUE(driver.drawEveryFrame([&](const Driver::FrameCost&) {
        ++frame;
        const bool inTransaction = DBUtil::inTransaction();
        const sql::Access open;
        const std::uint64_t cells = savedCells();
        if (game().getCurrentFloor() == floorOnShow) {
            cellsBefore = cells;
            return;
        }
        const Seen now{frame, inTransaction, cells, draws};
        if (built.frame < 0) {
            built = now;
            cellsBeforeBuilding = cellsBefore;
        }
        if (shown.frame < 0 && floorView().mapNode()->isVisible()) {
            shown = now;
            floorOnShow = game().getCurrentFloor();
        } else if (steering::isHeroFree()) {
            ++freeBehindTheCurtain;
        }
    }));
    std::vector<std::uint64_t> floors;
    for (const int expected : {2, 3}) {
        built = shown = Seen{};
        floorOnShow = game().getCurrentFloor();
        freeBehindTheCurtain = 0;
        const std::optional<std::string> failure = takeStairs(driver);
        ASSERT_FALSE(failure) << *failure;
        ASSERT_EQ(game().getCurrentFloor(), expected);
        ASSERT_GE(built.frame, 0);
        ASSERT_GE(shown.frame, 0);

        EXPECT_TRUE(built.inTransaction) << "the frame that built floor " << expected << " committed it";
        EXPECT_EQ(built.cells, cellsBeforeBuilding) << "the frame that built floor " << expected << " saved it";
        EXPECT_GE(shown.frame, built.frame + 2);
        EXPECT_FALSE(shown.inTransaction) << "floor " << expected << " showed before the run was committed";
        EXPECT_NE(shown.cells, cellsBeforeBuilding) << "floor " << expected << " showed unsaved";
        EXPECT_EQ(shown.draws, built.draws) << "something drew behind the curtain on the way to " << expected;
        EXPECT_EQ(freeBehindTheCurtain, 0) << "the hero took orders on floor " << expected << " before it was saved";
        floors.push_back(shown.cells);
    }
    random::setSource({});
    // As the stairs gave them when they built, saved and committed the floor in one frame.
    EXPECT_EQ(floors, (std::vector<std::uint64_t>{7761957676157002712u, 10416947071485733750u}));
}

}  // namespace
