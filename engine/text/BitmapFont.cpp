/*
 * Reads a bitmap font from its text description, line by line, into a table of characters, and
 * serves their advances and pictures from one page texture. The page is loaded only when a visible
 * picture is first asked for, so measuring text needs no texture. Characters that the table lacks
 * come from a system font, shifted onto this font's baseline. A font that was read well is kept
 * under its file name for the whole process, while a file that fails is tried and reported again
 * at each request.
 */
#include <charconv>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kStandInSize = 28;
/// From the CJK radicals on: ideographs, kana, hangul and the full-width forms.
constexpr char32_t kFirstWideLetter = 0x2E80;
constexpr float kWideLetterShare = 0.8f;

/// One line of a font file: a word followed by key=value pairs.
class FontLine {
public:
    explicit FontLine(std::string_view text) : text_(text) {}

    std::string_view word() const { return text_.substr(0, text_.find(' ')); }

    // A missing or malformed value gives 0, and a fraction is cut off at its point.
    int number(std::string_view key) const {
        const std::string_view value = after(key);
        int number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        return number;
    }

    std::string_view quoted(std::string_view key) const {
        const std::string_view value = after(key);
        return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view();
    }

private:
    // The key must stand between a space and an equals sign, so that "x" is not found in "xoffset"
    // nor "id" in "width". The search starts at 1 because the character before each hit is looked
    // at.
    std::string_view after(std::string_view key) const {
        for (auto at = text_.find(key, 1); at != text_.npos; at = text_.find(key, at + 1)) {
            const std::string_view rest = text_.substr(at + key.size());
            if (text_[at - 1] == ' ' && rest.starts_with('=')) return rest.substr(1);
        }
        return {};
    }

    std::string_view text_;
};

class BitmapFont : public Font {
public:
    explicit BitmapFont(std::string_view text) {
        while (!text.empty()) {
            // A last line without a line break ends at the text's last character. Otherwise the
            // break stays on the line, and number() stops reading at it.
            const std::size_t end = std::min(text.find('\n'), text.size() - 1);
            read(FontLine(text.substr(0, end + 1)));
            text.remove_prefix(end + 1);
        }
    }

    bool isComplete() const { return lineHeight_ > 0 && !characters_.empty() && !pageFile_.empty(); }
    const std::string& getPageFile() const { return pageFile_; }

    float getLineHeight() const override { return lineHeight_; }
    float getBaseline() const override { return baseline_; }

    float getAdvance(char32_t character) override {
        const auto found = characters_.find(character);
        return found == characters_.end() ? fallbackFor(character).getAdvance(character) : found->second.advance;
    }

    Glyph getGlyph(char32_t character) override {
        const auto found = characters_.find(character);
        if (found == characters_.end()) {
            Font& fallback = fallbackFor(character);
            Glyph glyph = fallback.getGlyph(character);
            // Offsets count from the top of the line, so the difference brings the baselines
            // level: with 30 here, 24 in the fallback and an offset of 5, the glyph goes to 11.
            glyph.offset.y += baseline_ - fallback.getBaseline();
            return glyph;
        }
        if (found->second.source.isEmpty()) return {};
        if (!page_) {
            page_ = TextureCache::load(pageFile_);
            if (page_) page_->lookForWhitePoint();
        }
        // The glyph carries a bare pointer, and page_ keeps the texture alive for it.
        return {page_, found->second.source, found->second.offset};
    }

private:
    struct Character {
        Rect source;
        Vec2 offset;
        int advance;
    };

    void read(const FontLine& line) {
        if (line.word() == "char") {
            characters_[line.number("id")] = {
                {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                {line.number("xoffset"), line.number("yoffset")},
                line.number("xadvance")};
        } else if (line.word() == "info") {
            size_ = std::abs(line.number("size"));
        } else if (line.word() == "common") {
            lineHeight_ = line.number("lineHeight");
            baseline_ = line.number("base");
        } else if (line.word() == "page") {
            pageFile_ = line.quoted("file");
        }
    }

    /// A letter that the page lacks comes from the system's faces. Their ideographs fill the whole em, and at the
    /// page's size would stand taller than its capitals and run wider than the texts were laid out for.
    Font& fallbackFor(char32_t character) const {
        return Font::system({}, character >= kFirstWideLetter ? size_ * kWideLetterShare : size_);
    }

    std::unordered_map<char32_t, Character> characters_;
    std::string pageFile_;
    RefPtr<Texture> page_;
    float size_ = kStandInSize;
    float lineHeight_ = 0;
    float baseline_ = 0;
};

std::unique_ptr<Font> readFont(const std::string& file) {
    const std::optional<std::string> text = files::read(file);
    if (!text) return nullptr;
    auto font = std::make_unique<BitmapFont>(*text);
    return font->isComplete() && files::exists(font->getPageFile()) ? std::move(font) : nullptr;
}

}  // namespace

Font& Font::bitmap(const std::string& file) {
    // Never deleted, so that references handed out stay good until the process ends. Each font has
    // its own allocation, which new entries do not move.
    static auto* fonts = new std::map<std::string, std::unique_ptr<Font>>;
    std::unique_ptr<Font>& font = (*fonts)[file];
    if (!font) font = readFont(file);
    if (font) return *font;
    reportMissing(files::exists(file) ? "readable font" : "font", file);
    return system({}, kStandInSize);
}

}  // namespace engine
