/*
 * Checks that PicturesAhead::prepareFrames puts the textures behind the frames it is given on the
 * card with nothing drawn in between, and that a name standing for no frame does not keep the
 * others from being uploaded.
 */
#include "widgets/PicturesAhead.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "tests/support/GameTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using PicturesAheadTest = GameTest;

TEST_F(PicturesAheadTest, TheSheetsOfTheFramesNamedAreOnTheCardBeforeAnythingDrawsThem) {
    if (!driver.drawEveryFrame()) GTEST_SKIP() << "no drawing context";
    loadSheets({"ui_tips.plist", "ui_tips_btn.plist"});
    const RefPtr<Texture> banner(SpriteFrameCache::find("ui_tips_banner.png")->getTexture());
    const RefPtr<Texture> button(SpriteFrameCache::find("ui_tips_btn_ok.png")->getTexture());
    // Both textures must start off the card, or the later checks would pass without prepareFrames
    // having done anything.
    ASSERT_FALSE(banner->isUploaded());
    ASSERT_FALSE(button->isUploaded());

    PicturesAhead ahead;
    ahead.prepareFrames({"ui_tips_banner.png", "ui_tips_btn_ok.png", "no such frame.png"});
    EXPECT_TRUE(banner->isUploaded());
    EXPECT_TRUE(button->isUploaded());
}

}  // namespace
