#include "map/view/SceneSwitchNode.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "map/view/MapBackgroundLayer.h"
#include "roles/FloorView.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/driver/Stairs.h"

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

}  // namespace
