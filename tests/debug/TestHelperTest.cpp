/*
 * Checks that TestHelper takes its settings from a property list when it is told to, and that its
 * debug lines replace one another under a parent node.
 */
#include "debug/TestHelper.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tests/state/StateTest.h"

using namespace engine;

namespace {

using TestSettings = StateTest;

TEST_F(TestSettings, AreReadFromTheWritableFolderForTheCurrentScene) {
    Value settings = Value::map();
    settings.set("speed", 3);
    files::writePropertyList(files::getWritablePath() + "TestConfig_Tolm.plist", settings);
    TestHelper& helper = *TestHelper::getInstance();
    // The file alone changes nothing; its values appear once setUpTestConfigValueMap has read it.
    EXPECT_TRUE(helper.getPropertyValue("speed").isNull());

    game().currentScene = GameScene::Dungeon;
    helper.setUpTestConfigValueMap();
    EXPECT_EQ(helper.getPropertyValue("speed").asInt(), 3);
}

TEST_F(TestSettings, DebugLinesStackDownFromTheTopAndReplaceEachOther) {
    TestHelper& helper = *TestHelper::getInstance();
    const RefPtr<Node> parent = Node::create();
    helper.showAccountStats(parent);
    EXPECT_EQ(parent->getChildren().size(), 4u);

    // The new texts go to the parent given before, and its four lines are gone.
    helper.setDebugTexts({"one", "two"});
    ASSERT_EQ(parent->getChildren().size(), 2u);
    EXPECT_EQ(parent->getChildren()[0]->getPositionY(), windowSize().height);
    EXPECT_LT(parent->getChildren()[1]->getPositionY(), windowSize().height - 10);

    // A null parent takes the lines off the old one.
    helper.showAccountStats(nullptr);
    EXPECT_TRUE(parent->getChildren().empty());
}

}  // namespace
