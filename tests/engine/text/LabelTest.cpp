/*
 * Checks text layout, drawing and font fallback by comparing sizes with hand-made numbers and
 * pictures with rows of letters, one letter a pixel, top row first. A tiny bitmap font written by
 * the fixture makes each result countable by hand; the system font serves where real glyph shapes
 * or other scripts matter. Drawing cost is checked as well, through the renderer's counts of
 * triangles and draw calls, so a change to batching or outlines can fail here even if the picture
 * stays the same.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/Outline.h"
#include "tests/engine/PictureTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A font whose 'a' is a full block of 2 x 2, whose 'b' is its lower half, and whose characters are all 2 wide.
class Labels : public PictureTest {
protected:
    // The font's page is found through the name in the .fnt text, so both files go into the same
    // folder. 'b' takes the lower row of the page and is set one pixel down, which makes the two
    // letters tell apart any shift in height.
    Labels() {
        imageOf({"ww", "ww"}).savePng(folder + "tiny.png");
        files::write(folder + "tiny.fnt",
                     "info size=20\ncommon lineHeight=2 base=2\npage file=\"tiny.png\"\n"
                     "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=2\n"
                     "char id=97 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=2\n"
                     "char id=98 x=0 y=1 width=2 height=1 xoffset=0 yoffset=1 xadvance=2");
    }

    Label* tiny(std::string text) { return put(Label::createWithBitmapFont(std::move(text), "tiny.fnt")); }

    /// The scene's pixels of about this colour.
    long count(Color color) {
        // Faint edge pixels are left out, and the rest are compared as if opaque, so smoothing at
        // the edges of glyphs doesn't spoil the match.
        const Image image = renderToImage(*scene, {200, 60});
        return std::ranges::count_if(image.getPixels(), [&](Color pixel) {
            return pixel.a > 128 && testing::Value(pixel.withAlpha(255), LooksLike(color));
        });
    }
};

TEST_F(Labels, SizeAndLineCountAreRightAtOnce) {
    const std::tuple<std::string, float, int, Size> cases[] = {
        {"", 0, 0, {0, 0}},      {"aa aa", 0, 1, {10, 2}},   {"aa aa", 10, 1, {10, 2}},
        {"aa aa", 9, 2, {4, 4}}, {"a   aaa", 6, 2, {6, 4}},  {"aaaaa", 4, 3, {4, 6}},
        {"aa", 1, 2, {2, 4}},    {"a\n\naaa", 0, 3, {6, 6}}, {"a\n", 0, 2, {2, 4}},
    };
    Label* label = tiny("b");
    for (const auto& [text, maxWidth, lines, size] : cases) {
        // One label goes through all the cases and is measured right after the setters, without a
        // frame or a drawing in between.
        label->setText(text);
        label->setMaxLineWidth(maxWidth);
        EXPECT_EQ(label->getLineCount(), lines) << text << " in " << maxWidth;
        EXPECT_EQ(label->getContentSize(), size) << text << " in " << maxWidth;
    }
}

TEST_F(Labels, SpacingAndDimensionsShapeTheBox) {
    Label* label = tiny("aa aa");
    label->setKerning(1);
    label->setLineHeight(5);
    // Five characters take 10 and the four gaps between them 4 more; none is added after the last.
    EXPECT_EQ(label->getContentSize(), Size(14, 5));
    label->setWidth(12);
    // A width of 12 forces a break after the first word. The box keeps the full 12, although each
    // line needs only 5, and gets two lines of 5.
    EXPECT_EQ(label->getContentSize(), Size(12, 10));
    label->setDimensions({20, 30});
    label->setScale(0.5);
    // Scaling leaves the content size alone; it shows in the bounding box only.
    EXPECT_EQ(label->getContentSize(), Size(20, 30));
    EXPECT_EQ(label->getBoundingBox().size, Size(10, 15));
}

TEST_F(Labels, LettersAreDrawnWhereTheAlignmentPutsThem) {
    Label* label = tiny("ab");
    label->setDimensions({6, 4});
    EXPECT_THAT(drawn(6, 4), ElementsAre("ww....", "wwww..", "......", "......"));
    // The text is 4 by 2 in a box of 6 by 4, so centring leaves one pixel on each side. Right and
    // bottom alignment below move it by the whole 2.
    label->setAlignment(HAlign::Center, VAlign::Center);
    EXPECT_THAT(drawn(6, 4), ElementsAre("......", ".ww...", ".wwww.", "......"));
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    label->setColor(colors::kRed);
    EXPECT_THAT(drawn(6, 4), ElementsAre("......", "......", "..rr..", "..rrrr"));
}

TEST_F(Labels, ALabelDrawnAgainAfterItsTextChangesShowsTheNewLetters) {
    Label* label = tiny("ab");
    label->setDimensions({6, 4});
    // An outline of width 0 puts no red into any of the pictures.
    label->enableOutline(colors::kRed, 0);
    EXPECT_THAT(drawn(6, 4), ElementsAre("ww....", "wwww..", "......", "......"));
    // The same label is drawn again after each change, so letters left from the previous text
    // would show: "b" is shorter than "ba", and the empty text has to clear the picture.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ba", {"..ww..", "wwww..", "......", "......"}},
        {"b", {"......", "ww....", "......", "......"}},
        {"", {"......", "......", "......", "......"}},
        {"a\na", {"ww....", "ww....", "ww....", "ww...."}},
    };
    for (const auto& [text, picture] : cases) {
        label->setText(text);
        EXPECT_THAT(drawn(6, 4), testing::ElementsAreArray(picture)) << text;
    }
}

TEST_F(Labels, EffectsKeepTheirOwnColours) {
    Label* label = tiny("a");
    label->setPosition(1, 3);
    label->setColor(colors::kGreen);
    label->enableShadow(colors::kBlue, {1, -1});
    label->enableUnderline();
    // The letter fills columns 1 and 2 of the top two rows. Its shadow lies one pixel right and
    // one down, so the letter hides a quarter of it; the underline takes the green of the text.
    EXPECT_THAT(drawn(4, 5), ElementsAre(".gg.", ".ggb", "..bb", "....", ".gg."));
    label->disableEffects();
    label->enableOutline(colors::kRed);
    // The outline adds one pixel all round the 2 by 2 letter. The blank rows below show that the
    // underline went with the other effects.
    EXPECT_THAT(drawn(4, 6), ElementsAre("rrrr", "rggr", "rggr", "rrrr", "....", "...."));
}

TEST_F(Labels, ALabelOutOfViewPlacesNoLettersButWhatHangsIntoViewIsDrawn) {
    Label* label = tiny("ab");
    label->setAnchorPoint(anchor::kBottomLeft);
    label->setColor(colors::kGreen);
    const auto drawLabel = [this](Renderer& renderer) { scene->visit(renderer, {}); };
    Renderer::Statistics statistics;

    label->setPosition(-50, 0);
    // Triangles are counted because an image alone could not tell letters that were skipped from
    // letters drawn outside it.
    Renderer::renderImage({4, 2}, colors::kClear, drawLabel, &statistics);
    EXPECT_EQ(statistics.triangles, 0);

    // The letters lie left of the view; their shadow and outline reach into it.
    label->setPosition(-4, 0);
    label->enableShadow(colors::kBlue, {5, 0});
    // The letters end at x 0. Moved by 5, the shadow of 'a' covers columns 1 and 2 and that of 'b'
    // begins in column 3, in the lower row only.
    EXPECT_THAT(drawn(4, 2), ElementsAre(".bb.", ".bbb"));
    label->disableEffects();
    label->enableOutline(colors::kRed);
    // Only the outline to the right of 'b' reaches column 0. 'b' is one pixel high, and the
    // outline above it fills the upper row.
    EXPECT_THAT(drawn(4, 2), ElementsAre("r...", "r..."));
}

TEST_F(Labels, AnOutlinedUnderlineIsDrawnWithItsLettersOnceTheirPageIsUp) {
    // A page of solid white, as the inside of a bold letter has.
    imageOf({"www", "www", "www"}).savePng(folder + "solid.png");
    files::write(folder + "solid.fnt",
                 "info size=20\ncommon lineHeight=3 base=3\npage file=\"solid.png\"\n"
                 "char id=97 x=0 y=0 width=3 height=3 xoffset=0 yoffset=0 xadvance=4");
    Label* label = put(Label::createWithBitmapFont("aa", "solid.fnt"), {1, 4});
    label->enableOutline(colors::kRed);
    label->enableUnderline();
    const auto drawLabel = [this](Renderer& renderer) { scene->visit(renderer, {}); };

    Renderer::Statistics first, again;
    const Image before = Renderer::renderImage({10, 10}, colors::kClear, drawLabel, &first);
    const Image after = Renderer::renderImage({10, 10}, colors::kClear, drawLabel, &again);
    // The first drawing may take several calls, but with the page in place letters, outline and
    // underline must fit into one, and both pictures must agree.
    EXPECT_GT(first.drawCalls, 1);
    EXPECT_EQ(again.drawCalls, 1);
    EXPECT_EQ(rowsOf(after), rowsOf(before));
    // The underline is 8 wide, two advances of 4, and so reaches one pixel past the last letter,
    // which is only 3 wide; its outline runs round it separately.
    EXPECT_THAT(rowsOf(after), ElementsAre("..........", "..........", "rrrrrrrrr.", "rwwwrwwwr.", "rwwwrwwwr.",
                                           "rwwwrwwwr.", "rrrrrrrrr.", "rrrrrrrrrr", "rwwwwwwwwr", "rrrrrrrrrr"));
}

// The outline of a system font's letter is one shape, and looks as the text drawn in each of its directions: still,
// shrunk between pixels, faded. An enlarged letter is sampled inside its edges, and keeps its copies.
TEST_F(Labels, AnOutlineIsOneShapeALetterAndLooksLikeItsCopies) {
    constexpr char kText[] = "Gift, Wq!";
    constexpr Color kOutline{122, 59, 0}, kBehind{200, 180, 140};
    const auto label = [&](Color color) {
        Label* made = Label::createWithSystemFont(kText, "Helvetica-Bold", 25);
        made->setTextColor(color);
        return made;
    };
    // Position, scale, opacity and the shapes expected for a letter: an outline and the letter
    // itself, or, enlarged to 1.3, nine, of which one is the letter.
    const std::tuple<Vec2, float, int, int> cases[] = {
        {{80, 25}, 1, 255, 2}, {{80.3f, 25.6f}, 0.83f, 255, 2}, {{80, 25}, 1, 128, 2}, {{80.5f, 24.5f}, 1.3f, 255, 9}};
    for (const auto& [where, scale, opacity, shapesALetter] : cases) {
        Node* holder = put(Node::create());
        holder->setPosition(where);
        holder->setScale(scale);
        // Builds the picture to compare with: the text once in each outline direction, then the
        // white text added last so that it lies on top. The steps are set inside the holder and so
        // are scaled with it.
        for (const Vec2 step : kOutlineSteps) {
            Label* copy = label(kOutline);
            copy->setPosition(step);
            copy->setOpacity(opacity);
            holder->addChild(copy);
        }
        Label* text = label(colors::kWhite);
        text->setOpacity(opacity);
        holder->addChild(text);
        const Image copies = renderToImage(*scene, {160, 50}, kBehind);

        // Without this the reference text would be drawn again, under the label that is to be
        // compared with it.
        scene->removeAllChildren();
        holder = put(Node::create());
        holder->setPosition(where);
        holder->setScale(scale);
        Label* outlined = label(colors::kWhite);
        outlined->enableOutline(kOutline, 1);
        outlined->setOpacity(opacity);
        holder->addChild(outlined);
        Renderer::Statistics statistics;
        const Image drawn = Renderer::renderImage(
            {160, 50}, kBehind, [this](Renderer& renderer) { scene->visit(renderer, {}); }, &statistics);
        scene->removeAllChildren();

        // The text without its space, which has no shape to draw. Eight letters at two triangles a
        // shape give 32 for two shapes and 144 for nine.
        const std::string letters = "Gift,Wq!";
        EXPECT_EQ(statistics.triangles, 2 * shapesALetter * static_cast<int>(letters.size())) << "at scale " << scale;
        ASSERT_EQ(drawn.getPixels().size(), copies.getPixels().size());
        int most = 0;
        for (std::size_t i = 0; i < drawn.getPixels().size(); ++i) {
            const Color a = drawn.getPixels()[i], b = copies.getPixels()[i];
            // Takes the largest difference in any colour channel over the whole picture; the
            // channels widen to int before they are subtracted, so a negative result doesn't wrap
            // round.
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LE(most, 3) << "at scale " << scale << ", opacity " << opacity;
    }
}

// Letters outlined in their own colour, as a bold title is, are drawn with their outline: a shape and no call of their
// own, or, enlarged, one more copy among its copies. They look as the outline with the letters over it.
TEST_F(Labels, LettersOutlinedInTheirOwnColourAreDrawnWithTheirOutline) {
    constexpr char kText[] = "Gift, Wq!";
    constexpr int kLetters = 8;
    constexpr Color kColor{122, 59, 0}, kBehind{200, 180, 140};
    const auto drawScene = [this](Renderer& renderer) { scene->visit(renderer, {}); };
    // Scale, opacity and shapes for a letter: one where outline and letter are merged, nine where
    // an enlarged letter keeps its copies.
    const std::tuple<float, int, int> cases[] = {{1, 255, 1}, {0.83f, 255, 1}, {1, 128, 1}, {1.3f, 255, 9}};
    for (const auto& [scale, opacity, shapesALetter] : cases) {
        const auto outlined = [&](Color letters) {
            // Clears the scene first, so that each call leaves exactly one label in it.
            scene->removeAllChildren();
            Node* holder = put(Node::create(), {80, 25});
            holder->setScale(scale);
            Label* label = Label::createWithSystemFont(kText, "Helvetica-Bold", 25);
            label->setColor(letters);
            label->setOpacity(opacity);
            label->enableOutline(kColor, 1);
            holder->addChild(label);
        };
        // Letters of another colour by a shade draw apart from their outline, as the outline with the letters over it.
        outlined({kColor.r, kColor.g, static_cast<std::uint8_t>(kColor.b + 1)});
        const Image apart = renderToImage(*scene, {160, 50}, kBehind);

        outlined(kColor);
        Renderer::Statistics statistics;
        const Image together = Renderer::renderImage({160, 50}, kBehind, drawScene, &statistics);
        EXPECT_EQ(statistics.drawCalls, 1) << "at scale " << scale << ", opacity " << opacity;
        EXPECT_EQ(statistics.triangles, 2 * shapesALetter * kLetters)
            << "at scale " << scale << ", opacity " << opacity;
        int most = 0;
        for (std::size_t i = 0; i < together.getPixels().size(); ++i) {
            const Color a = together.getPixels()[i], b = apart.getPixels()[i];
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LE(most, 3) << "at scale " << scale << ", opacity " << opacity;
    }
    scene->removeAllChildren();
}

TEST_F(Labels, RunsHaveTheirOwnColours) {
    Label* label = tiny("");
    label->setRuns({{"a ", colors::kRed}, {"a", colors::kBlue}});
    EXPECT_EQ(drawn(6, 1).front(), "rr..bb");
    // Setting plain text drops the runs together with their colours, so the letters are white
    // again.
    label->setText("aa");
    EXPECT_EQ(drawn(6, 1).front(), "wwww..");
}

TEST_F(Labels, AnyFontNameDrawsEveryScript) {
    Label* label = put(Label::createWithSystemFont("", "Paint Boy", 30));
    label->setTextColor(colors::kRed);
    // In each pair the second character has more strokes than the first. If a script were missing,
    // both would turn into the same placeholder and cover equally many pixels.
    const std::pair<const char*, const char*> pairs[] = {
        {"l", "W"}, {"г", "Ж"}, {"一", "龍"}, {"ノ", "ぽ"}, {"그", "쀍"}};
    for (const auto& [plain, ornate] : pairs) {
        label->setText(plain);
        const long little = count(colors::kRed);
        label->setText(ornate);
        EXPECT_GT(little, 10) << plain;
        EXPECT_GT(count(colors::kRed), little) << ornate << " looks like a placeholder";
    }
}

TEST_F(Labels, ChineseWrapsWithoutSpacesButNotBeforePunctuation) {
    Label* label = Label::createWithSystemFont("一二三。四", "Helvetica", 20);
    // Three characters of 20 fit, with 1 to spare for rounding.
    label->setMaxLineWidth(61);
    EXPECT_EQ(label->getLineCount(), 2);
    label->setText("一二三。");
    // The full stop may not open a line, so the third character moves down with it and both lines
    // are 40 wide. Breaking after the third would have given 60.
    EXPECT_EQ(label->getContentSize().width, 40);
}

TEST_F(Labels, BracketedLabelsGluedToAWordMayEndALine) {
    const float labels = Label::createWithSystemFont("(Main)(Common)", "Helvetica", 20)->getContentSize().width;
    Label* label = Label::createWithSystemFont("(Main)(Common)Defeat", "Helvetica", 20);
    // The extra 10 leaves room for a little of the last word, but the break has to fall after the
    // bracket and not inside that word.
    label->setMaxLineWidth(labels + 10);
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_EQ(label->getContentSize().width, labels) << "the first line ends after the bracket";
}

TEST_F(Labels, TheSystemFontFillsInForMissingGlyphsAndFonts) {
    Label* label = tiny("a龍");
    label->setPositionY(20);
    EXPECT_EQ(label->getContentSize().width, 2 + 16) << "an ideograph at four fifths of the font's size of 20";
    // The bitmap 'a' covers 4 pixels, so more than 40 can be reached only if the ideograph is
    // really drawn.
    EXPECT_GT(count(colors::kWhite), 40);

    // Ends in the middle of a keyword, so the file exists but cannot be read. It is reported in
    // other words than the absent one, and both texts still get a width.
    files::write(folder + "cut.fnt", "info size=20\ncomm");
    for (const char* font : {"absent.fnt", "cut.fnt"})
        EXPECT_GT(Label::createWithBitmapFont("text", font)->getContentSize().width, 0);
    EXPECT_THAT(takeMissing(), ElementsAre("font absent.fnt", "readable font cut.fnt"));
}

TEST(Utf8, RoundTripsAndSurvivesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("aЖ龍🐀"), U"aЖ龍🐀");
    EXPECT_EQ(encodeUtf8(U"aЖ龍🐀"), "aЖ龍🐀");
    // A stray continuation byte, a character cut off after two of its three bytes, an impossible
    // byte and a lead byte at the end each become one replacement mark. The plain letters next to
    // them survive.
    EXPECT_EQ(decodeUtf8("\x80x\xE9\xBEy\xFF\xE9"), U"\uFFFDx\uFFFDy\uFFFD\uFFFD");
}

}  // namespace
