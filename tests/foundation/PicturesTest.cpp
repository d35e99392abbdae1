/*
 * Takes a picture of a node that was added to no scene, shows the picture, and reads its colours
 * back from a saved screen.
 */
#include "engine/io/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "foundation/FileUtil.h"
#include "foundation/XqUtils.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

using Snapshots = GameTest;

TEST_F(Snapshots, ShowTheNodeWhereverItStandsAndLeaveItThere) {
    const Color red{255, 0, 0, 255};
    Node* square = ColorLayer::create(red, {40, 40});
    square->setPosition(300, 300);

    Sprite* snapshot = XqUtils::createSpriteFromNode(square);
    EXPECT_EQ(square->getPosition(), Vec2(300, 300));
    EXPECT_EQ(snapshot->getContentSize(), Size(40, 40));

    // Node heights count from the bottom and image rows from the top, so this lands on row 100.
    snapshot->setPosition(100, windowSize().height - 100);
    driver.show(snapshot);
    ASSERT_TRUE(FileUtil::saveScreen("screen.png"));
    MyImage screen;
    ASSERT_TRUE(screen.judgePicture(files::getWritablePath() + "screen.png"));
    EXPECT_EQ(screen.at(100, 100), red);
    // Centred on 100, a picture 40 wide ends at 120.
    EXPECT_NE(screen.at(130, 100), red);
}

}  // namespace
