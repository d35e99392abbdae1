#include <algorithm>
#include <functional>

#include "engine/render/Clipping.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GlContext.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressNode.h"
#include "tests/engine/PictureTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Drawing = PictureTest;

constexpr char kMatrixShader[] = R"(
uniform sampler2D u_texture;
uniform mat4 matrix;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() { gl_FragColor = matrix * (v_fragmentColor * texture2D(u_texture, v_texCoord)); })";

TEST_F(Drawing, SpritesStandUprightAndFlipAndTurn) {
    Sprite* sprite = putSprite({"rg", "bw"}, {1, 0});
    EXPECT_THAT(drawn(3, 3), ElementsAre("...", ".rg", ".bw"));
    sprite->setFlippedX(true);
    EXPECT_THAT(drawn(3, 2), ElementsAre(".gr", ".wb"));
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    EXPECT_THAT(drawn(3, 2), ElementsAre(".bw", ".rg"));
    sprite->setFlippedY(false);
    sprite->setAnchorPoint(anchor::kCentre);
    sprite->setPosition(1, 1);
    sprite->setRotation(90);
    EXPECT_THAT(drawn(2, 2), ElementsAre("br", "wg"));
}

TEST_F(Drawing, AStretchedBarKeepsItsNeighboursInTheSheetOut) {
    put(Sprite::createWithTexture(frameOf({"rgb"})->getTexture(), {1, 0, 1, 1}))->setScaleX(6);
    EXPECT_THAT(drawn(6, 1), ElementsAre("gggggg"));
}

TEST_F(Drawing, OpacityAndBlendModes) {
    put(ColorLayer::create({100, 100, 0}));
    Sprite* sprite = putSprite({"w"});
    sprite->setColor({100, 0, 200});
    const std::tuple<Blend, int, Color> cases[] = {{Blend::Normal, 128, {100, 50, 100}},
                                                   {Blend::Additive, 255, {200, 100, 200}},
                                                   {Blend::Multiply, 255, {39, 0, 0}},
                                                   {Blend::Screen, 255, {161, 100, 200}}};
    for (const auto& [blend, opacity, expected] : cases) {
        sprite->setBlend(blend);
        sprite->setOpacity(opacity);
        EXPECT_THAT(pixel(), LooksLike(expected));
    }
}

TEST_F(Drawing, BuiltInPrograms) {
    Sprite* sprite = putSprite({"w"});
    sprite->setColor(colors::kGreen);
    const std::pair<Program*, Color> cases[] = {{Program::grey(), {150, 150, 150}},
                                                {Program::untinted(), colors::kWhite},
                                                {Program::standard(), colors::kGreen}};
    for (const auto& [program, expected] : cases) {
        sprite->setProgram(program);
        EXPECT_THAT(pixel(), LooksLike(expected));
    }
}

TEST_F(Drawing, EachSpriteHasItsOwnColourMatrixGivenByColumns) {
    constexpr ColorMatrix kRedToBlue{0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    Program* shared = Program::create(kMatrixShader);
    int x = 0;
    for (const ColorMatrix& matrix : {kRedToBlue, kIdentityColorMatrix}) {
        Sprite* sprite = putSprite({"r.b"}, {std::exchange(x, 3), 0});
        sprite->setProgram(shared);
        sprite->setUniform("matrix", matrix);
    }
    EXPECT_THAT(drawn(6, 1), ElementsAre("b.kr.b"));
}

TEST_F(Drawing, SpritesWhoseUniformsHoldTheSameValuesShareACall) {
    constexpr ColorMatrix kRedToBlue{0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    Program* shared = Program::create(kMatrixShader);
    SpriteFrame* frame = frameOf({"r"});
    // A row of greyed cards: every sprite holds its own copy of one matrix; the last holds another.
    Sprite* last = nullptr;
    for (int x = 0; x < 4; ++x) {
        last = put(Sprite::createWithFrame(frame), {x, 0});
        last->setProgram(shared);
        last->setUniform("matrix", kIdentityColorMatrix);
    }
    Renderer::Statistics statistics;
    const auto drawScene = [this](Renderer& renderer) { scene->visit(renderer, {}); };
    Renderer::renderImage({4, 1}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_THAT(drawn(4, 1), ElementsAre("rrrr"));

    last->setUniform("matrix", kRedToBlue);
    Renderer::renderImage({4, 1}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 2);
    EXPECT_THAT(drawn(4, 1), ElementsAre("rrrb"));
}

TEST_F(Drawing, ABrokenShaderIsLoggedOnceAndDrawsPlainly) {
    putSprite({"r"})->setProgram(Program::create("void main() { nonsense }"));
    EXPECT_THAT(drawn(1, 1), ElementsAre("r"));
    EXPECT_THAT(drawn(1, 1), ElementsAre("r"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Drawing, SpritesOfOneSheetAreOneCallAndThoseOutOfViewAreCulled) {
    SpriteFrame* frame = frameOf({"r"});
    for (int i = 0; i < 2000; ++i) put(Sprite::createWithFrame(frame), {i % 50, i / 50});
    Renderer::Statistics statistics;
    const auto drawScene = [this](Renderer& renderer) { scene->visit(renderer, {}); };

    Renderer::renderImage({50, 40}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_EQ(statistics.triangles, 4000);
    Renderer::renderImage({5, 2}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.triangles, 20);
}

TEST_F(Drawing, ASheetOfMoreShapesThanOneCallNumbersIsDrawnInTwo) {
    // Four corners a shape, numbered in 16 bits: 16384 shapes fill a call.
    SpriteFrame* frame = frameOf({"r"});
    for (int i = 0; i < 17000; ++i) put(Sprite::createWithFrame(frame), {i % 170, i / 170});
    Renderer::Statistics statistics;
    const Image image = Renderer::renderImage(
        {170, 100}, colors::kBlack, [this](Renderer& renderer) { scene->visit(renderer, {}); }, &statistics);
    EXPECT_EQ(statistics.drawCalls, 2);
    EXPECT_EQ(statistics.triangles, 34000);
    EXPECT_TRUE(std::ranges::all_of(image.getPixels(), [](Color pixel) { return pixel == colors::kRed; }));
}

TEST_F(Drawing, CellsOfTwoSheetsSideBySideTakeACallASheetButOverlapsKeepTheirOrder) {
    SpriteFrame* red = frameOf({"rr", "rr"});
    SpriteFrame* green = frameOf({"g"});
    // Four cells, each a red square with a green mark on it, as a row of prizes draws them.
    for (int cell = 0; cell < 4; ++cell) {
        put(Sprite::createWithFrame(red), {3 * cell, 0});
        put(Sprite::createWithFrame(green), {3 * cell + 1, 1});
    }
    Renderer::Statistics statistics;
    const auto drawScene = [this](Renderer& renderer) { scene->visit(renderer, {}); };
    Renderer::renderImage({12, 2}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 2);
    EXPECT_THAT(drawn(12, 2), ElementsAre("rg.rg.rg.rg.", "rr.rr.rr.rr."));

    // A red square over the last mark must come after it.
    put(Sprite::createWithFrame(red), {10, 0});
    Renderer::renderImage({12, 2}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 3);
    EXPECT_THAT(drawn(12, 2), ElementsAre("rg.rg.rg.rrr", "rr.rr.rr.rrr"));
}

TEST_F(Drawing, CellsRoundAnEmptyMiddleTakeACallASheetEvenWithAMarkOverEachCell) {
    // Each cell as the slot machine's prizes: a red ground, a green box over its top and a blue mark from the red's
    // sheet over the box's left; the cells run clockwise round the middle of a grid of three by three.
    Texture* sheet = Texture::create("sheet", imageOf({"rb"}));
    SpriteFrame* red = SpriteFrame::create(sheet, {0, 0, 1, 1});
    SpriteFrame* blue = SpriteFrame::create(sheet, {1, 0, 1, 1});
    SpriteFrame* green = frameOf({"g"});
    constexpr std::pair<int, int> kRing[] = {{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}};
    for (const auto [column, row] : kRing) {
        const Vec2 corner{3.0f * column, 3.0f * row};
        put(Sprite::createWithFrame(red), corner)->setScale(2);
        put(Sprite::createWithFrame(green), corner + Vec2{0, 1})->setScale(2, 1);
        put(Sprite::createWithFrame(blue), corner + Vec2{0, 1});
    }
    Renderer::Statistics statistics;
    Renderer::renderImage(
        {8, 8}, colors::kBlack, [this](Renderer& renderer) { scene->visit(renderer, {}); }, &statistics);
    EXPECT_EQ(statistics.drawCalls, 3);
    EXPECT_THAT(drawn(8, 8), ElementsAre("bg.bg.bg", "rr.rr.rr", "........", "bg....bg", "rr....rr", "........",
                                         "bg.bg.bg", "rr.rr.rr"));
}

// A clip belongs to the shapes that it cuts: those wholly inside it draw with the shapes of their sheet round it, as a
// list's rows and its scroll bar do with the panel's pictures. An upright picture that it cuts is cut to it where it
// is drawn and joins them too; only a turned one keeps to a call of its clip.
TEST_F(Drawing, ShapesThatTheirClipDoesNotCutShareACallWithTheirSheetOutsideIt) {
    SpriteFrame* red = frameOf({"rr", "rr"});
    put(Sprite::createWithFrame(red), {0, 0});
    auto* window = put(RectClip::create({3, 0, 4, 2}));
    put(Sprite::createWithFrame(red), {3, 0}, window);
    auto* bar = put(RectClip::create({8, 0, 2, 2}));
    put(Sprite::createWithFrame(red), {8, 0}, bar);
    put(Sprite::createWithFrame(red), {11, 0});
    Renderer::Statistics statistics;
    const auto drawScene = [this](Renderer& renderer) { scene->visit(renderer, {}); };
    Renderer::renderImage({18, 2}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_THAT(drawn(18, 2), ElementsAre("rr.rr...rr.rr.....", "rr.rr...rr.rr....."));

    // A row half out of its window keeps the half of its picture that shows, mirrored or not.
    SpriteFrame* greenAndBlue = frameOf({"gb", "gb"});
    put(Sprite::createWithFrame(greenAndBlue), {6, 0}, window);
    put(Sprite::createWithFrame(greenAndBlue), {14, 0}, put(RectClip::create({14, 0, 1, 2})))->setFlippedX(true);
    Renderer::renderImage({18, 2}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 2);
    EXPECT_THAT(drawn(18, 2), ElementsAre("rr.rr.g.rr.rr.b...", "rr.rr.g.rr.rr.b..."));

    Sprite* turned = put(Sprite::createWithFrame(red), {17, 1}, put(RectClip::create({17, 0, 1, 2})));
    turned->setAnchorPoint(anchor::kCentre);
    turned->setRotation(90);
    Renderer::renderImage({18, 2}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 3);
    EXPECT_THAT(drawn(18, 2), ElementsAre("rr.rr.g.rr.rr.b..r", "rr.rr.g.rr.rr.b..r"));
}

// The graphics library cuts along the edges of whole pixels: a shape that crosses its clip's edge only inside the pixel
// through which that edge runs draws the same pixels cut or not, and draws with its sheet.
TEST_F(Drawing, AShapeThatCrossesItsClipOnlyInsideAPixelSharesACallWithItsSheet) {
    SpriteFrame* red = frameOf({"rr", "rr"});
    put(Sprite::createWithFrame(red), {0, 0});
    auto* window = put(RectClip::create({3, 0, 4, 2}));
    put(Sprite::createWithFrame(red), {6, 0}, window);
    const auto drawScene = [this](Renderer& renderer) { scene->visit(renderer, {}); };
    // A frame is drawn into the window's context, which the game always has and a test alone has not yet made.
    ASSERT_TRUE(gl::ensureContext());
    // Two points a pixel: the window's edges at 3 and 7 points run through pixels, which it takes from 4 to 8.
    EXPECT_EQ(Renderer::renderFrame({0, 0, 9, 1}, {0, 0, 18, 2}, drawScene).drawCalls, 1);
    // At a point a pixel the edge at 7 is a pixel's, and the shape is cut there, still in the one call.
    Renderer::Statistics statistics;
    Renderer::renderImage({10, 2}, colors::kBlack, drawScene, &statistics);
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_THAT(drawn(10, 2), ElementsAre("rr....r...", "rr....r..."));
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAndShrinksThemOnlyWhenItMust) {
    auto* slice = put(make<NineSlice>(frameOf({"rrwg", "wwkw", "bbwr"}), Rect(2, 1, 1, 1)));
    slice->setContentSize({6, 4});
    EXPECT_THAT(drawn(6, 4), ElementsAre("rrwwwg", "wwkkkw", "wwkkkw", "bbwwwr"));
    slice->setContentSize({3, 1});
    EXPECT_EQ(drawn(4, 2).front(), "....");
}

TEST_F(Drawing, BarsGrowFromTheirMidpointWithoutSqueezingThePicture) {
    auto* bar = put(ProgressNode::createBar(Sprite::createWithFrame(frameOf({"rgbw", "kkkk"})), {}, {}));
    const std::tuple<Vec2, Vec2, float, Rows> cases[] = {
        {{0, 0}, {1, 0}, 50, {"rg..", "kk.."}},     {{1, 0}, {1, 0}, 25, {"...w", "...k"}},
        {{0.5, 0.5}, {1, 0}, 50, {".gb.", ".kk."}}, {{1, 0}, {0, 1}, 50, {"....", "kkkk"}},
        {{0, 0}, {1, 0}, 250, {"rgbw", "kkkk"}},    {{0, 0}, {1, 0}, -5, {"....", "...."}}};
    for (const auto& [midpoint, rate, percentage, expected] : cases) {
        bar->setMidpoint(midpoint);
        bar->setBarChangeRate(rate);
        bar->setPercentage(percentage);
        EXPECT_EQ(drawn(4, 2), expected) << percentage;
    }
}

TEST_F(Drawing, ASweepStartsAtTwelveOClock) {
    auto* sweep = put(ProgressNode::createRadial(Sprite::createWithFrame(frameOf({"rg", "bw"}))));
    sweep->runAction(sweep->progress(0.5, 100, 25));
    frames(40);
    EXPECT_THAT(drawn(2, 2), ElementsAre(".g", ".."));
    sweep->setPercentage(75);
    EXPECT_THAT(drawn(2, 2), ElementsAre(".g", "bw"));
    sweep->setReversed(true);
    EXPECT_THAT(drawn(2, 2), ElementsAre("r.", "bw"));
    sweep->setPercentage(100);
    EXPECT_THAT(drawn(2, 2), ElementsAre("rg", "bw"));
}

TEST_F(Drawing, ADrawNodeKeepsItsShapesUntilCleared) {
    auto* shapes = put(DrawNode::create());
    shapes->drawSolidRect({0, 0}, {2, 1}, colors::kRed);
    shapes->drawSegment({2.5, 0}, {2.5, 2}, 0.5, colors::kBlue);
    EXPECT_THAT(drawn(3, 2), ElementsAre("..b", "rrb"));
    shapes->clear();
    EXPECT_THAT(drawn(3, 1), ElementsAre("..."));
}

TEST_F(Drawing, AStencilCutsByAlphaOrByGeometry) {
    Sprite* stencil = Sprite::createWithFrame(frameOf({"w.w"}));
    stencil->setAnchorPoint(anchor::kBottomLeft);
    auto* clip = put(StencilClip::create(stencil));
    clip->addChild(ColorLayer::create(colors::kRed));
    putSprite({"b"}, {4, 0});

    const std::tuple<bool, float, std::string> cases[] = {
        {false, 1, "rrr.b"}, {false, 0, "r.r.b"}, {true, 0, ".r.rb"}, {true, 1, "...rb"}};
    for (const auto& [inverted, threshold, expected] : cases) {
        clip->setInverted(inverted);
        clip->setAlphaThreshold(threshold);
        EXPECT_THAT(drawn(5, 1), ElementsAre(expected));
    }
    stencil->setVisible(false);
    EXPECT_THAT(drawn(5, 1), ElementsAre("rrrrb")) << "hiding the stencil closes the hole";
}

TEST_F(Drawing, ClearGeometryMakesAStencilThatRunsItsActions) {
    auto* stencil = DrawNode::create();
    stencil->drawSolidRect({0, 0}, {1, 1}, colors::kClear);
    put(StencilClip::create(stencil))->addChild(ColorLayer::create(colors::kRed));
    stencil->runAction(act::moveBy(0.1, {2, 0}));
    frames(10);
    EXPECT_THAT(drawn(4, 1), ElementsAre("..r."));
}

TEST_F(Drawing, ClipsNestAndLeaveNoTrace) {
    const auto strip = [](int from, int to) {
        auto* shape = DrawNode::create();
        shape->drawSolidRect({from, 0}, {to, 1}, colors::kWhite);
        return shape;
    };
    auto* window = put(RectClip::create({0, 0, 5, 1}), {1, 0});
    auto* outer = put(StencilClip::create(strip(1, 9)), {}, window);
    auto* hole = put(StencilClip::create(strip(2, 3)), {}, outer);
    hole->setInverted(true);
    outer->addChild(ColorLayer::create(colors::kGreen), -1);
    hole->addChild(ColorLayer::create(colors::kRed));
    put(StencilClip::create(strip(7, 8)))->addChild(ColorLayer::create(colors::kBlue));
    EXPECT_THAT(drawn(8, 1), ElementsAre("..rgrr.b"));
}

// Under a picture that paints every pixel of the view opaque, nothing drawn before it is drawn at all; whatever would
// still show through, by its pixels, its opacity, its blend, its size or its clip, is drawn as before.
TEST_F(Drawing, AnOpaquePictureOverTheWholeViewHidesWhatIsUnderIt) {
    constexpr int kSide = 16;
    const Rows opaque(kSide, std::string(kSide, 'w'));
    Rows holed = opaque;
    holed[kSide - 6][5] = '.';
    putSprite({"rr", "rr"}, {4, 4});
    putSprite({"g"}, {12, 12}, put(RectClip::create({0, 0, 14, 14})));
    auto* shortClip = put(RectClip::create({0, 0, kSide, kSide - 1}));

    struct Case {
        const char* what;
        Rows pixels;
        std::function<void(Sprite&)> change;
        int drawCalls;
        char atTheRed;
        bool clipped = false;
    };
    const Case cases[] = {
        {"opaque", opaque, [](Sprite&) {}, 1, 'w'},
        {"opaque, tinted", opaque, [](Sprite& cover) { cover.setColor(colors::kBlue); }, 1, 'b'},
        {"mirrored both ways", opaque, [](Sprite& cover) { cover.setFlippedX(true), cover.setFlippedY(true); }, 1, 'w'},
        {"turned a little", opaque, [](Sprite& cover) { cover.setRotation(1), cover.setScale(1.1f); }, 3, 'w'},
        {"a clear pixel over the red", holed, [](Sprite&) {}, 2, 'r'},
        {"faded", opaque, [](Sprite& cover) { cover.setOpacity(128); }, 3, '?'},
        {"added", opaque, [](Sprite& cover) { cover.setBlend(Blend::Additive); }, 3, 'w'},
        {"greyed", opaque, [](Sprite& cover) { cover.setProgram(Program::grey()); }, 3, 'w'},
        {"a pixel short", opaque, [](Sprite& cover) { cover.setScaleX(15.0f / kSide); }, 3, 'w'},
        {"cut short by a clip", opaque, [](Sprite&) {}, 3, 'w', true},
    };
    for (const Case& covering : cases) {
        Sprite* cover = putSprite(covering.pixels, {}, covering.clipped ? shortClip : nullptr);
        cover->setAnchorPoint(anchor::kCentre);
        cover->setPosition(kSide / 2, kSide / 2);
        covering.change(*cover);
        Renderer::Statistics statistics;
        const auto drawScene = [this](Renderer& renderer) { scene->visit(renderer, {}); };
        // A picture's pixels are known once it has been drawn.
        Renderer::renderImage({kSide, kSide}, colors::kBlack, drawScene, &statistics);
        EXPECT_EQ(statistics.drawCalls, 3) << covering.what;
        Renderer::renderImage({kSide, kSide}, colors::kBlack, drawScene, &statistics);
        EXPECT_EQ(statistics.drawCalls, covering.drawCalls) << covering.what;
        EXPECT_EQ(drawn(kSide, kSide)[kSide - 6][5], covering.atTheRed) << covering.what;
        cover->removeFromParent();
    }
}

TEST_F(Drawing, ASnapshotLooksLikeItsNode) {
    Sprite* original = putSprite({"r.", "gb"});
    original->setOpacity(128);
    Sprite* snapshot = renderToSprite(*original, {2.7, 2.2});
    EXPECT_EQ(snapshot->getContentSize(), Size(2, 2));
    original->removeFromParent();
    put(snapshot);
    EXPECT_THAT(pixel(), LooksLike(colors::kGreen.withAlpha(128)));
}

}  // namespace
