/*
 * Checks how picture bytes become images, textures and sheet frames, and how textures leave the
 * graphics card and come back. Most tests write tiny files built from rows of colour letters, load
 * them through the two caches, and compare what is drawn, again as letters, together with the
 * error lines collected on the way. The caches, the clock and the archive key outlive a single
 * test: the fixture empties the caches when it is destroyed, while a test that changes the clock
 * or the key puts it back itself.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <cstring>

#include "engine/core/Clock.h"
#include "engine/render/GlContext.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/PictureTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Pictures : public PictureTest {
protected:
    // Runs before the base class is destroyed, so the base's members are still usable here. Frames
    // are cleared ahead of the textures they point to.
    ~Pictures() override {
        SpriteFrameCache::clear();
        TextureCache::clear();
        takeMissing();
    }

    // Goes through a file on disk because saving takes a path. The same scratch file is
    // overwritten by each call, which does no harm since the bytes are returned as a string of
    // their own.
    std::string pngOf(const Rows& rows) {
        imageOf(rows).savePng(folder + "scratch");
        return *files::read("scratch");
    }

    /// One frame for each pixel of the row.
    void writeSheet(const std::string& stem, const std::string& row, const std::vector<std::string>& names) {
        // The bytes are a plain PNG despite the ending: the reader goes by content, not by name.
        files::write(folder + stem + ".pvr.ccz", pngOf({row}));
        std::string frames;
        // The counter gives frame n the texel at x = n, y = 0. With row "rg" and names red.png,
        // green.png, the first is the red texel at 0 and the second the green one at 1. There must
        // be no more names than letters in the row.
        for (int x = 0; const std::string& name : names)
            frames += fmt::format(
                "<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
                "<key>w</key><integer>1</integer><key>h</key><integer>1</integer></dict>",
                name, x++);
        // The sheet names its own texture, so the texture cache knows the picture as the stem plus
        // ".pvr.ccz", the name that later tests look up.
        files::write(folder + stem + ".plist", "<plist><dict><key>texture</key><string>" + stem +
                                                   ".pvr.ccz</string><key>frames</key><dict>" + frames +
                                                   "</dict></dict></plist>");
    }
};

std::string deflated(const std::string& bytes) {
    // compressBound gives the largest size the packed bytes can reach, so the buffer cannot be too
    // small.
    std::string packed(compressBound(bytes.size()), '\0');
    // Goes in as the room available and comes out as the bytes used, which is why the result is
    // cut to it.
    uLongf length = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    return packed.substr(0, length);
}

TEST_F(Pictures, AreToldByTheirBytesAlsoInsideWrappers) {
    const std::string png = pngOf({"rg", "b."});
    gzFile gzip = gzopen((folder + "wrapped").c_str(), "wb");
    gzwrite(gzip, png.data(), png.size());
    // Closing writes out what is still buffered and the gzip trailer, so it has to come before the
    // file is read back.
    gzclose(gzip);
    std::string encrypted = deflated(png);
    // The key below, taken word by word with the lowest byte first, is the bytes 0 to 15, so byte
    // i is combined with key byte i % 16. Byte 17, for example, is combined with 1.
    for (std::size_t i = 0; i < encrypted.size(); ++i) encrypted[i] ^= i % 16;
    Image::setArchiveKey({0x03020100, 0x07060504, 0x0b0a0908, 0x0f0e0d0c});

    // The same picture four ways: bare, in gzip, deflated behind a TLZ0 mark, and deflated then
    // encrypted behind a TLZ1 mark. The mark itself stays unencrypted.
    for (const std::string& bytes : {png, *files::read("wrapped"), "TLZ0" + deflated(png), "TLZ1" + encrypted}) {
        EXPECT_EQ(Image::measure(bytes), Size(2, 2));
        EXPECT_THAT(rowsOf(Image::decode(bytes).value()), ElementsAre("rg", "b."));
        // For the bare PNG, 30 bytes end inside the header chunk, which reaches to byte 33. The
        // wrapped ones lose the end of their packed stream.
        EXPECT_FALSE(Image::decode(bytes.substr(0, 30)));
    }
    // The TLZ1 bytes that decoded a moment ago must now fail, and the key does not reach later
    // tests.
    Image::setArchiveKey({});
    for (const std::string& bytes : {std::string(), std::string("plain text"), "TLZ1" + encrypted})
        EXPECT_FALSE(Image::decode(bytes));
}

TEST_F(Pictures, OfEveryLayoutOfPixelsInTheFileComeOutAsTheSameColours) {
    // Read as they lie, or converted first: the reader's pixels are let go once converted.
    const auto saved = [this](SDL_Surface* surface) {
        const std::string path = folder + "layout.png";
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        // The helper takes over the surface it is given, so callers must not touch or free it
        // afterwards.
        SDL_FreeSurface(surface);
        return *files::read("layout.png");
    };
    // The same rows whether read whole or a row at a time.
    const auto both = [](const std::string& bytes) {
        Rows inBands;
        // Bands of one row each, so the first row of a band is the whole band and the collected
        // rows line up with those of the full decoding.
        EXPECT_EQ(Image::decodeInBands(bytes, 1, [&](Image& band, int, Size) { inBands.push_back(rowsOf(band)[0]); }),
                  Image::Bands::Read);
        EXPECT_EQ(rowsOf(Image::decode(bytes).value()), inBands);
        return inBands;
    };
    const Image straight = imageOf({"rgw", "bk."});
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // One copy covers both rows because a row of three 32-bit pixels is 12 bytes with no padding
    // between rows.
    std::memcpy(rgba->pixels, straight.getPixels().data(), 3 * 2 * sizeof(Color));
    EXPECT_THAT(both(saved(rgba)), ElementsAre("rgw", "bk."));

    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24);
    // Three bytes a pixel: ff 00 00 is red, 00 00 ff blue, ff ff ff white. A 24-bit surface may
    // pad its rows, which does not matter with a single row.
    std::memcpy(rgb->pixels, "\xff\0\0\0\0\xff\xff\xff\xff", 9);
    EXPECT_THAT(both(saved(rgb)), ElementsAre("rbw"));

    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[] = {{0, 255, 0, 255}, {0, 0, 0, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
    // Each byte is an index into the palette above: 1, 0, 1 gives black, green, black.
    std::memcpy(indexed->pixels, "\1\0\1", 3);
    EXPECT_THAT(both(saved(indexed)), ElementsAre("kgk"));
}

TEST_F(Pictures, AreReadOnlyAsTheFormatTheirMarkNames) {
    // A WebP mark in front of an SVG text, which the media library's own guess would draw.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)";
    EXPECT_FALSE(Image::decode("RIFF\x44\0\0\0" + svg));
    EXPECT_FALSE(Image::measure("RIFF\x44\0\0\0" + svg));
    // The three bytes that begin a JPEG commit the reader to that format, so the drawable text
    // behind them must not be tried as anything else.
    EXPECT_FALSE(Image::decode("\xff\xd8\xff" + svg));
}

TEST_F(Pictures, AskingIsQuietButNeedingIsReported) {
    EXPECT_EQ(SpriteFrameCache::find("door.png"), nullptr);
    EXPECT_THAT(errors, IsEmpty());

    // Three needs that cannot be met. Each leaves one entry made of its kind and name, in the
    // order they were asked for.
    put(Sprite::createWithFrameName("door.png"));
    put(Sprite::createWithFile("sky.png"));
    EXPECT_FALSE(SpriteFrameCache::addSheet("town.plist"));
    EXPECT_THAT(takeMissing(), ElementsAre("frame door.png", "image sky.png", "sheet town.plist"));
    EXPECT_THAT(drawn(1, 1), ElementsAre("."));
}

TEST_F(Pictures, ABrokenFileGivesOneLineThatNamesIt) {
    // 40 bytes take in the complete PNG header but not the rows, so the size can be known while
    // the pixels cannot.
    files::write(folder + "cut.png", pngOf({"rg"}).substr(0, 40));
    files::write(folder + "text.png", "not a picture");
    files::write(folder + "cut.plist", "<plist><dict><key>texture</key>");
    // Well-formed, unlike the one above, but with neither a texture nor frames in it.
    files::write(folder + "bare.plist", "<plist><dict/></plist>");

    put(Sprite::createWithFile("cut.png"));
    EXPECT_THAT(drawn(2, 1), ElementsAre(".."));
    // Drawn a second time on purpose: a picture that failed once must not add another line on
    // every drawing.
    EXPECT_THAT(drawn(2, 1), ElementsAre(".."));
    EXPECT_EQ(TextureCache::load("text.png"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::addSheet("cut.plist"));
    EXPECT_FALSE(SpriteFrameCache::addSheet("bare.plist"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cut.png"), HasSubstr("text.png"), HasSubstr("cut.plist"),
                                    HasSubstr("bare.plist")));
}

TEST_F(Pictures, ATallFileGoesToTheCardInBandsWithEveryRowInItsPlaceAndComesBackSoAfterItIsLetGo) {
    // Taller than two bands, and not a whole number of them; a row's letter follows its number.
    constexpr int kRows = 150;
    const std::string letters = "rgbwk.";
    Rows rows;
    // The first letter changes with every row and the second with every seventh, so row 8 is "bg".
    // The pattern repeats only after 42 rows, which makes a misplaced or skipped band show.
    for (int row = 0; row < kRows; ++row)
        rows.push_back({letters[row % letters.size()], letters[(row / 7) % letters.size()]});
    const std::string png = pngOf(rows);
    files::write(folder + "tall.png", png);
    files::write(folder + "tall.pvr.ccz", "TLZ0" + deflated(png));
    // The picture is cut before it is packed, so the wrapper is whole and the fault only shows
    // while the rows inside are being read.
    files::write(folder + "cut.pvr.ccz", "TLZ0" + deflated(png.substr(0, png.size() * 3 / 4)));

    for (const std::string file : {"tall.png", "tall.pvr.ccz"}) {
        Texture* picture = TextureCache::load(file);
        ASSERT_NE(picture, nullptr);
        Sprite* sprite = put(Sprite::createWithTexture(picture));
        EXPECT_THAT(drawn(2, kRows), testing::ElementsAreArray(rows)) << file;
        // Four bytes a texel: 2 * 150 * 4 = 1200.
        EXPECT_EQ(picture->getUploadedBytes(), std::size_t{2} * kRows * 4);
        // Only the copy on the card goes. The Texture stays valid for the sprite that points to
        // it, and the next drawing decodes the file again.
        picture->unload();
        EXPECT_FALSE(picture->isUploaded());
        EXPECT_THAT(drawn(2, kRows), testing::ElementsAreArray(rows)) << file << ", decoded again";
        // Otherwise this sprite would still be drawn in the place where the next file's picture is
        // checked.
        sprite->removeFromParent();
    }

    // What is opaque is known from every band.
    Rows red(kRows, "rr");
    // Row 147, near the end, so the answer for the whole picture depends on the last rows. The
    // region of 136 rows asked about below stops short of it.
    red[kRows - 3] = "r.";
    files::write(folder + "red.png", pngOf(red));
    Texture* opaque = TextureCache::load("red.png");
    opaque->prepare();
    EXPECT_TRUE(opaque->isOpaque({0, 0, 2, 136}));
    EXPECT_FALSE(opaque->isOpaque({0, 0, 2, kRows}));
    // Among the first eight rows, row 5 begins with a clear letter.
    EXPECT_FALSE(TextureCache::load("tall.png")->isOpaque({0, 0, 2, 8}));

    // A wide picture is read many blocks at a time: one clear texel in the middle of its fifth row.
    constexpr int kWide = 1100, kClearColumn = 600;
    Rows wide(16, std::string(kWide, 'r'));
    wide[4][kClearColumn] = '.';
    files::write(folder + "wide.png", pngOf(wide));
    Texture* band = TextureCache::load("wide.png");
    band->prepare();
    struct Region {
        Rect texels;
        // The answers expected from isOpaque and hasOpaque for the region.
        bool opaque, someOpaque;
    };
    // Answers are kept by blocks of 8 by 8 texels, and one clear texel spoils its whole block,
    // here columns 600 to 607 of rows 0 to 7. So a region from 605 is not opaque although it
    // misses column 600, while one from 608, or from row 8 down, is. A region inside that block
    // alone has nothing opaque at all, even where its texels are red.
    const Region regions[] = {
        {{0, 0, kWide, 16}, false, true}, {{0, 0, 600, 16}, true, true},   {{0, 0, 601, 16}, false, true},
        {{599, 8, 2, 8}, true, true},     {{599, 7, 2, 2}, false, true},   {{605, 0, 495, 16}, false, true},
        {{608, 0, 492, 16}, true, true},  {{0, 8, kWide, 8}, true, true},  {{500, 0, 30, 16}, true, true},
        {{0, 0, 512, 16}, true, true},    {{511, 3, 100, 2}, false, true}, {{1090, 0, 10, 16}, true, true},
        {{600, 0, 8, 8}, false, false},   {{601, 2, 3, 3}, false, false},
    };
    for (const auto& [texels, opaque, someOpaque] : regions) {
        EXPECT_EQ(band->isOpaque(texels), opaque) << texels.origin.x << " " << texels.size.width;
        EXPECT_EQ(band->hasOpaque(texels), someOpaque) << texels.origin.x << " " << texels.size.width;
    }

    // Cut off inside its rows, after a band or before: one line that names it, and nothing drawn.
    put(Sprite::createWithTexture(TextureCache::load("cut.pvr.ccz")));
    EXPECT_THAT(drawn(2, 1), ElementsAre(".."));
    // One line in total also shows that the tall, red and wide pictures were read without
    // complaint.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cut.pvr.ccz")));
}

TEST_F(Pictures, UnloadingASheetBreaksNeitherSpritesNorLaterLookUps) {
    writeSheet("ui", "rg", {"red.png", "green.png"});
    ASSERT_TRUE(SpriteFrameCache::addSheet("ui.plist"));
    put(Sprite::createWithFrameName("red.png"));
    SpriteFrameCache::removeSheet("ui.plist");
    frames(1);
    TextureCache::removeUnused();

    // This frame was never used while its sheet was loaded, yet its name still has to be found
    // after the removal and the purge.
    put(Sprite::createWithFrameName("green.png"), {1, 0});
    EXPECT_THAT(drawn(2, 1), ElementsAre("rg"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Pictures, ASheetLoadedAgainIsNotReadAgainButItsLetGoPictureIs) {
    writeSheet("hall", "rg", {"red.png", "green.png"});
    ASSERT_TRUE(SpriteFrameCache::addSheet("hall.plist"));
    SpriteFrameCache::removeSheet("hall.plist");
    // Broken on purpose: reading it would make addSheet fail, so success shows that the contents
    // from the first loading are used.
    files::write(folder + "hall.plist", "<plist><dict><key>texture</key>");
    ASSERT_TRUE(SpriteFrameCache::addSheet("hall.plist"));
    EXPECT_TRUE(SpriteFrameCache::isSheetLoaded("hall.plist"));

    SpriteFrameCache::removeSheet("hall.plist");
    TextureCache::remove("hall.pvr.ccz");
    // The kept frame still points to x = 1, and the picture read anew has white there instead of
    // green.
    files::write(folder + "hall.pvr.ccz", pngOf({"bw"}));
    ASSERT_TRUE(SpriteFrameCache::addSheet("hall.plist"));
    put(Sprite::createWithFrameName("green.png"));
    EXPECT_THAT(drawn(1, 1), ElementsAre("w"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Pictures, PurgingFreesOnlyTexturesThatNothingUses) {
    for (const std::string stem : {"kept", "dropped"}) {
        writeSheet(stem, "r", {stem + ".png"});
        SpriteFrameCache::addSheet(stem + ".plist");
    }
    SpriteFrameCache::removeSheet("dropped.plist");
    frames(1);
    TextureCache::removeUnused();
    // No sprite shows it; the sheet that is still loaded is enough to keep it.
    EXPECT_NE(TextureCache::find("kept.pvr.ccz"), nullptr);
    EXPECT_EQ(TextureCache::find("dropped.pvr.ccz"), nullptr);
}

TEST_F(Pictures, OnesLeftUndrawnForAWhileAreLetGoOverTheBudgetAndComeBackWhenDrawn) {
    clock::useVirtualTime(1'000'000);
    // The engine keeps a few small pictures of its own for good once they were drawn, a plain white one among them.
    const std::size_t kept = Texture::uploadedBytesOfAll();
    files::write(folder + "old.png", pngOf({"rg"}));
    files::write(folder + "new.png", pngOf({"bw"}));
    Sprite* old = put(Sprite::createWithFile("old.png"));
    EXPECT_THAT(drawn(2, 1), ElementsAre("rg"));
    // Moves time on before the second picture is first drawn, so that the old one has been idle
    // for 60 seconds and the new one for none.
    clock::advance(60);
    old->setVisible(false);
    put(Sprite::createWithFile("new.png"), {2, 0});
    EXPECT_THAT(drawn(4, 1), ElementsAre("..bw"));
    Texture* oldPicture = TextureCache::find("old.png");
    const std::size_t onePicture = oldPicture->getUploadedBytes();

    // Takes the budget in bytes and then the seconds a picture must have been idle. Both
    // conditions have to hold before one goes, so the first two calls each fail one of them and
    // the third meets both.
    TextureCache::keepWithin(kept + 2 * onePicture, 30);
    EXPECT_TRUE(oldPicture->isUploaded()) << "within the budget";
    TextureCache::keepWithin(kept + onePicture, 90);
    EXPECT_TRUE(oldPicture->isUploaded()) << "not idle for long enough";
    TextureCache::keepWithin(kept + onePicture, 30);
    EXPECT_FALSE(oldPicture->isUploaded());
    EXPECT_TRUE(TextureCache::find("new.png")->isUploaded());

    old->setVisible(true);
    EXPECT_THAT(drawn(4, 1), ElementsAre("rgbw"));
    clock::useRealTime();
}

TEST_F(Pictures, WhilePlayingTheDirectorLetsGoOfUndrawnOnesOnceAllTakeMoreThanItsBudget) {
    // Four pictures of 8 MB each, over the budget of 24 MB.
    constexpr int kWidth = 1024, kHeight = 2048, kPictures = 4;
    // 1024 * 2048 * 4 bytes is 8 MB, so four pictures make 32 MB against this 24 MB.
    constexpr std::size_t kBudget = std::size_t{24} << 20;
    clock::useVirtualTime(1'000'000);
    std::vector<Sprite*> sprites;
    for (int index = 0; index < kPictures; ++index) {
        const std::string file = fmt::format("big{}.png", index);
        Image(kWidth, kHeight, colors::kRed).savePng(folder + file);
        sprites.push_back(put(Sprite::createWithFile(file)));
    }
    drawn(1, 1);
    ASSERT_GT(Texture::uploadedBytesOfAll(), kBudget);

    // The first stays in sight; the others have not been drawn for a minute.
    for (Sprite* sprite : sprites) sprite->setVisible(sprite == sprites.front());
    clock::advance(60);
    // Gives the visible picture a fresh drawing time after the jump, so only the hidden ones count
    // as idle.
    drawn(1, 1);
    // Steps of no length let the Director do its housekeeping while the virtual time stands still.
    for (int frame = 0; frame < 60; ++frame) Director::getInstance()->step(0);
    EXPECT_LE(Texture::uploadedBytesOfAll(), kBudget);
    EXPECT_TRUE(sprites.front()->getTexture()->isUploaded());
    // The engine's own pictures, such as the pages of glyphs, stay and count towards the budget too.
    const std::size_t onePicture = sprites.front()->getTexture()->getUploadedBytes();
    // No exact count: letting one go leaves 24 MB of these, which is the budget itself, so
    // whatever the engine keeps on the card forces out a second.
    EXPECT_GE(std::ranges::count_if(sprites, [](Sprite* sprite) { return !sprite->getTexture()->isUploaded(); }), 1);
    EXPECT_GT(Texture::uploadedBytesOfAll() + onePicture, kBudget) << "only as many as bring them within the budget";

    for (Sprite* sprite : sprites) sprite->setVisible(true);
    EXPECT_THAT(drawn(1, 1), ElementsAre("r"));
    clock::useRealTime();
}

TEST_F(Pictures, AClosedScreensPicturesGoOnceTheNextDrawingShowsThatNothingOnViewUsesThem) {
    const auto drawing = [] {
        return rowsOf(Renderer::renderImage({3, 1}, colors::kClear,
                                            [](Renderer& renderer) { Director::getInstance()->draw(renderer); }));
    };
    // The first entry names the type, and the bare braces after it take the same one.
    for (const auto& [file, row] : {std::pair{"own.png", "r"}, {"other.png", "g"}, {"shared.png", "b"}})
        files::write(folder + file, pngOf({row}));
    auto* closing = put(Layer::create());
    auto* staying = put(Layer::create());
    put(Sprite::createWithFile("own.png"), {}, closing);
    put(Sprite::createWithFile("shared.png"), {1, 0}, closing);
    put(Sprite::createWithFile("other.png"), {2, 0}, staying);
    // Lies exactly over the closing layer's copy, so the blue texel stays in the picture when that
    // layer goes.
    put(Sprite::createWithFile("shared.png"), {1, 0}, staying);
    EXPECT_THAT(drawing(), ElementsAre("rbg"));
    const auto uploaded = [](const char* file) { return TextureCache::find(file)->isUploaded(); };

    closing->removeFromParent();
    // Removing a layer lets go of nothing by itself; the next drawing finds what is no longer
    // used.
    EXPECT_TRUE(uploaded("own.png")) << "until the next drawing";
    EXPECT_THAT(drawing(), ElementsAre(".bg"));
    EXPECT_FALSE(uploaded("own.png"));
    EXPECT_TRUE(uploaded("shared.png"));
    EXPECT_TRUE(uploaded("other.png"));

    put(Sprite::createWithFile("own.png"), {}, staying);
    EXPECT_THAT(drawing(), ElementsAre("rbg"));
}

TEST_F(Pictures, ASharedNameGoesToTheNewestLoadedSheet) {
    // Looks the name up afresh at each call, since the answer has to change as sheets come and go.
    const auto owner = [] { return SpriteFrameCache::find("wall.png")->getTexture()->getName(); };
    for (const std::string stem : {"cave", "crypt"}) {
        writeSheet(stem, "r", {"wall.png"});
        SpriteFrameCache::addSheet(stem + ".plist");
    }
    EXPECT_EQ(owner(), "crypt.pvr.ccz");
    SpriteFrameCache::removeSheet("crypt.plist");
    // The older sheet is still loaded, so the name falls back to its frame instead of being lost.
    EXPECT_EQ(owner(), "cave.pvr.ccz");
}

}  // namespace

TEST_F(Pictures, ThoseUnderANodeAreFoundShownOrNotAndPreparedWithoutADrawing) {
    ASSERT_TRUE(gl::ensureContext()) << "preparing needs a drawing context";
    writeSheet("figure", "rg", {"red", "green"});
    // Both skins fill the same slot, one with each frame of the sheet. The two frames share one
    // texture, so the figure adds a single picture to the list.
    files::write(folder + "figure.json", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "red"}],
      "skins": {"default": {"body": {"red": {"frame": "red"}}}, "green": {"body": {"red": {"frame": "green"}}}}})");
    for (const auto& [file, row] : {std::pair{"own.png", "r"}, {"hidden.png", "g"}, {"outside.png", "b"}})
        files::write(folder + file, pngOf({row}));
    auto* root = put(Node::create());
    Skeleton* figure = Skeleton::create("figure.json", "figure.plist");
    put(figure, {}, root);
    put(Sprite::createWithFile("own.png"), {}, figure);
    // The second use of the same file, at another depth of the tree; the list must still name it
    // once.
    put(Sprite::createWithFile("own.png"), {1, 0}, root);
    put(Sprite::createWithFile("hidden.png"), {2, 0}, root)->setVisible(false);
    put(Sprite::createWithFile("outside.png"), {3, 0}, scene);

    std::vector<Texture*> pictures = picturesUnder(*root);
    std::vector<std::string> names;
    for (const Texture* picture : pictures) names.push_back(picture->getName());
    // The order in which pictures are found is not part of what is promised here.
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("figure.pvr.ccz", "hidden.png", "own.png"));

    for (Texture* picture : pictures) {
        EXPECT_FALSE(picture->isUploaded()) << picture->getName();
        picture->prepare();
        EXPECT_TRUE(picture->isUploaded()) << picture->getName();
        // Preparing uploads the picture but does not count as a drawing.
        EXPECT_EQ(picture->getLastDrawing(), 0u) << "not drawn yet";
    }
}

TEST_F(Pictures, AClosedScreenLeavesThePicturesOfWhatIsHiddenOnTheStage) {
    const auto draw = [] {
        // The image is thrown away; what matters is what the drawing uploads and lets go of.
        Renderer::renderImage({2, 1}, colors::kClear,
                              [](Renderer& renderer) { Director::getInstance()->draw(renderer); });
    };
    for (const auto& [file, row] : {std::pair{"own.png", "r"}, {"hidden.png", "g"}})
        files::write(folder + file, pngOf({row}));
    auto* closing = put(Layer::create());
    auto* staying = put(Layer::create());
    put(Sprite::createWithFile("own.png"), {}, closing);
    Sprite* covered = put(Sprite::createWithFile("hidden.png"), {1, 0}, staying);
    draw();

    // As the stairs close their choice and hide the floor's backdrop behind the curtain in one frame.
    closing->removeFromParent();
    // Neither picture is drawn in the next drawing. What tells them apart is that this sprite is
    // still on the stage, while the other left with its layer.
    covered->setVisible(false);
    draw();
    EXPECT_FALSE(TextureCache::find("own.png")->isUploaded());
    EXPECT_TRUE(TextureCache::find("hidden.png")->isUploaded()) << "it is shown again without decoding";
}
