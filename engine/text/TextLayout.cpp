/*
 * Places the characters of a text in lines, and converts between UTF-8 and the code points the
 * layout works on. The typesetter first cuts the text into spans, then sizes the box from the
 * style or from the spans, and last walks each span with a pen that moves by the font's advances
 * and the kerning. Heights grow upwards, so each following line lies at a smaller y. It holds
 * references to the font and style and a view of the text, so all three must outlive it.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

/// Chinese and Japanese are written without spaces, and may break between any two characters.
bool isIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The order of the tests matters: a space allows a break even before punctuation, and punctuation
// that may not start a line is refused before the ideograph rule could allow it. Two Latin letters
// fall through to false, which keeps words whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）」』》,.!?:;)]";
    constexpr std::u32string_view kClosing = U")]）」』》";
    if (before == U' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
    // Labels glued to a text, as in "(Daily)(Rare)Enchant", may end a line after their bracket.
    return isIdeograph(before) || isIdeograph(after) || kClosing.find(before) != kClosing.npos;
}

class Typesetter {
public:
    // A fixed box width takes precedence over the maximum line width. When neither is set the
    // limit is 0, and lines end only at newlines.
    Typesetter(std::u32string_view text, Font& font, const TextStyle& style)
        : text_(text),
          font_(font),
          style_(style),
          limit_(style.dimensions.width > 0 ? style.dimensions.width : style.maxLineWidth) {}

    TextLayout layOut() const {
        const std::vector<Span> spans = breakLines();
        const float lineHeight = style_.lineHeight > 0 ? style_.lineHeight : font_.getLineHeight();
        Size natural(0, spans.size() * lineHeight);
        for (const Span& span : spans) natural.width = std::max(natural.width, span.width);

        TextLayout layout;
        layout.size = {style_.dimensions.width > 0 ? style_.dimensions.width : natural.width,
                       style_.dimensions.height > 0 ? style_.dimensions.height : natural.height};
        float top = layout.size.height - share(style_.verticalAlign, layout.size.height - natural.height);
        for (const Span& span : spans) {
            Vec2 pen(share(style_.align, layout.size.width - span.width), top);
            layout.lines.push_back({pen, span.width});
            // The pen moves over spaces too, though they yield no letter; that is why each letter
            // records its index.
            for (std::size_t i = span.from; i < span.to; pen.x += step(i++)) {
                if (text_[i] > U' ') layout.letters.push_back({text_[i], i, pen});
            }
            top -= lineHeight;
        }
        return layout;
    }

private:
    struct Span {
        std::size_t from, to;
        float width;
    };

    /// The part of the spare room that an alignment puts first: none, half or all.
    static float share(auto alignment, float spare) { return std::round(spare * static_cast<int>(alignment) / 2); }

    float step(std::size_t i) const { return text_[i] < U' ' ? 0 : font_.getAdvance(text_[i]) + style_.kerning; }

    // Kerning follows each character but is not counted after the last: three letters of 10 with
    // kerning 2 measure 34.
    Span span(std::size_t from, std::size_t to) const {
        float width = 0;
        for (std::size_t i = from; i < to; ++i) width += step(i);
        return {from, to, to > from ? std::max(width - style_.kerning, 0.0f) : 0};
    }

    /// Where the line that starts at `from` must end. Spaces may hang over the edge.
    std::size_t lineEnd(std::size_t from) const {
        std::size_t lastBreak = from;
        float width = 0;
        for (std::size_t i = from; i < text_.size(); ++i) {
            if (text_[i] == U'\n') return i;
            width += step(i);
            // The first character is accepted whatever its width, so each line makes progress. A
            // space returns here before the limit is tested, which lets it hang over the edge.
            if (i == from || text_[i] == U' ') continue;
            if (style_.breakAnywhere || mayBreakBetween(text_[i - 1], text_[i])) lastBreak = i;
            // With characters 10 wide and a limit of 50, "abc defg" overflows at the "e" and goes
            // back to the break before "d". A word with no break in it is cut at the character
            // that overflows.
            if (limit_ > 0 && width - style_.kerning > limit_) return lastBreak > from ? lastBreak : i;
        }
        return text_.size();
    }

    std::vector<Span> breakLines() const {
        std::vector<Span> spans;
        // Allowing `from` to equal the size gives a text that ends in a newline its empty last
        // line. An empty text gets no line at all.
        for (std::size_t from = 0; !text_.empty() && from <= text_.size();) {
            const std::size_t end = lineEnd(from);
            const bool wrapped = end < text_.size() && text_[end] != U'\n';
            std::size_t to = end;
            while (wrapped && to > from && text_[to - 1] == U' ') --to;
            spans.push_back(span(from, to));
            // A newline is stepped over, but the character a wrapped line stopped at begins the
            // next line.
            from = wrapped ? end : end + 1;
        }
        return spans;
    }

    std::u32string_view text_;
    Font& font_;
    const TextStyle& style_;
    float limit_;
};

}  // namespace

TextLayout layOutText(std::u32string_view text, Font& font, const TextStyle& style) {
    return Typesetter(text, font, style).layOut();
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading one bits is 0 for ASCII, 2 to 4 for the start of a sequence and 1
        // for a stray continuation byte. For C3 A9 it is 2, the lead gives 3, and the next byte
        // completes U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length >= 2 && length <= 4 ? length - 1 : 0;
        // A sequence cut short ends at the first byte that does not continue it. That byte is left
        // unread, so it is decoded as a character of its own.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        characters += missing > 0 || length == 1 || length > 4 ? kReplacement : character;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Each threshold passed adds one byte: U+20AC passes two and becomes E2 82 AC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeads[following] | character >> (6 * following));
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return bytes;
}

}  // namespace engine
