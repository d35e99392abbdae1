/*
 * Turns the faces installed on the system into glyphs that text can draw. Font::system hands out
 * one cached font for each pixel size and weight; a font measures a character once, choosing its
 * face on the way, and draws it when its glyph is first asked for. Drawing rasterizes the
 * character in white and packs the picture into texture pages that all these fonts share, so every
 * font moves the same packing cursor. Fonts and pages stay in memory until the process ends.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

struct FaceFile {
    const char* regular;
    const char* bold;
};

/// Below the system's font folder. A character comes from the first face that has it.
constexpr char kFontFolder[] = "/usr/share/fonts/truetype/";
constexpr FaceFile kFaceFiles[] = {
    {"dejavu/DejaVuSansCondensed.ttf", "dejavu/DejaVuSansCondensed-Bold.ttf"},
    {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"},
    {"wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc"},
};
constexpr std::size_t kFaceCount = std::size(kFaceFiles);
constexpr int kMaxSize = 200;

/// Packs the glyphs of all system fonts in rows, so that a text is one batch. Each keeps a clear gap round it, where
/// an outline drawn in one pass samples it.
class GlyphPages {
public:
    static constexpr int kGap = 4;

    Glyph add(Image image) {
        const int width = image.getWidth(), height = image.getHeight();
        // A picture 30 wide at x 1000 would end at 1034 with its gap, past 1024, so a new row
        // starts at x 4, below the tallest picture of the current one.
        if (x_ + width + kGap > kSide) startRow(y_ + rowHeight_ + kGap);
        // Tested after the row, because a new row may be what pushes the picture off the bottom.
        // Full pages stay in the list, since earlier glyphs still point into them.
        if (pages_.empty() || y_ + height + kGap > kSide) {
            pages_.push_back(Texture::create("glyphs", Image(kSide, kSide)));
            startRow(kGap);
        }
        const Glyph glyph{pages_.back(), {x_, y_, width, height}, {}, kGap};
        glyph.texture->paste(std::move(image), x_, y_);
        x_ += width + kGap;
        rowHeight_ = std::max(rowHeight_, height);
        return glyph;
    }

private:
    static constexpr int kSide = 1024;

    void startRow(int y) {
        x_ = kGap;
        rowHeight_ = 0;
        y_ = y;
    }

    std::vector<RefPtr<Texture>> pages_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

GlyphPages& glyphPages() {
    static auto* pages = new GlyphPages;
    return *pages;
}

/// White, with a clear border of one pixel; nothing for a blank.
std::optional<Image> rasterize(TTF_Font* face, char32_t character) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // Some characters have no picture to render; the caller then gets a blank glyph.
    if (!surface) return std::nullopt;
    Image image(surface->w + 2, surface->h + 2);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes while the pointer steps over 32-bit pixels, hence the division.
        // Only the alpha in the top byte is kept.
        const auto* argb = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / sizeof(Uint32);
        for (int x = 0; x < surface->w; ++x) image.at(x + 1, y + 1) = colors::kWhite.withAlpha(argb[x] >> 24);
    }
    return image;
}

class SystemFont : public Font {
public:
    SystemFont(int size, bool bold) : size_(size), bold_(bold) {
        if (!TTF_WasInit()) TTF_Init();
        // Since faceFor falls back to the first face that opens, it gives null only when none
        // opens. The font is still usable then: its characters are blank and have no width.
        if (!faceFor(U'A')) logError("None of the system fonts is installed in {}", kFontFolder);
    }

    // Both line measures come from the size alone, so they hold whichever face a character comes
    // from. Size 20 gives a line height of 24 and a baseline of 19.
    float getLineHeight() const override { return std::ceil(size_ * 1.18f); }
    float getBaseline() const override { return std::round(size_ * 0.93f); }
    float getAdvance(char32_t character) override { return measure(character).advance; }

    Glyph getGlyph(char32_t character) override {
        Character& known = measure(character);
        // A blank is stored as an empty glyph too, so it is not rasterized again on the next call.
        if (!known.glyph) known.glyph = draw(character, known);
        return *known.glyph;
    }

private:
    struct Character {
        TTF_Font* face = nullptr;
        int left = 0, top = 0, advance = 0;
        std::optional<Glyph> glyph;
    };

    TTF_Font* face(std::size_t index) {
        // This asks whether the face was tried, not whether it opened: a failed attempt is kept as
        // a null pointer and not repeated.
        if (!faces_[index]) {
            const std::string file = bold_ ? kFaceFiles[index].bold : kFaceFiles[index].regular;
            faces_[index] = TTF_OpenFont((kFontFolder + file).c_str(), size_);
            if (*faces_[index]) TTF_SetFontHinting(*faces_[index], TTF_HINTING_LIGHT);
        }
        return *faces_[index];
    }

    /// When no face has the character, the first one shows its placeholder.
    TTF_Font* faceFor(char32_t character) {
        TTF_Font* first = nullptr;
        for (std::size_t i = 0; i < kFaceCount; ++i) {
            if (face(i) && TTF_GlyphIsProvided32(face(i), character)) return face(i);
            if (!first) first = face(i);
        }
        return first;
    }

    Character& measure(char32_t character) {
        // References into an unordered_map survive later insertions, so callers may hold on to the
        // returned entry.
        auto [entry, isNew] = characters_.try_emplace(character);
        Character& known = entry->second;
        if (isNew && (known.face = faceFor(character)))
            TTF_GlyphMetrics32(known.face, character, &known.left, nullptr, nullptr, &known.top, &known.advance);
        return known;
    }

    Glyph draw(char32_t character, const Character& known) const {
        std::optional<Image> image = known.face ? rasterize(known.face, character) : std::nullopt;
        if (!image) return {};
        Glyph glyph = glyphPages().add(std::move(*image));
        // The extra 1 makes up for the clear border. A left bearing of -2 gives an offset of -3,
        // while one of 3 gives -1.
        glyph.offset = {std::min(known.left, 0) - 1,
                        getBaseline() - std::max(TTF_FontAscent(known.face), known.top) - 1};
        return glyph;
    }

    int size_;
    bool bold_;
    /// Opened on first need; null when the file is not installed.
    std::optional<TTF_Font*> faces_[kFaceCount];
    std::unordered_map<char32_t, Character> characters_;
};

}  // namespace

Font& Font::system(const std::string& name, float size) {
    static auto* fonts = new std::map<std::pair<int, bool>, SystemFont>;
    // Sizes are rounded and held between 1 and 200, so 19.6 and 20 share one font. Map entries do
    // not move, which keeps the returned reference valid.
    const int pixels = std::clamp<long>(std::lround(size), 1, kMaxSize);
    const bool bold = name.find("Bold") != name.npos;
    return fonts->try_emplace({pixels, bold}, pixels, bold).first->second;
}

}  // namespace engine
