/*
 * Lays text out as soon as its content, font or style changes, but fetches the letters' pictures
 * only when it is drawn. A change goes through layOut, which sets the content size and drops the
 * cached ink and glyphs; the next draw measures them again and uses the ink to skip a label out of
 * view. Drawing goes from back to front: shadow, outline, then letters, with underlines as part of
 * each. Colours and effects touch neither layout nor ink, so changing them costs no new measuring.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Outline.h"

namespace engine {
namespace {

constexpr float kUnderlineGap = 2;

}  // namespace

Label* Label::createWithBitmapFont(std::string text, const std::string& fontFile, HAlign align, float maxLineWidth) {
    return make<Label>(Font::bitmap(fontFile), std::move(text),
                       TextStyle{.maxLineWidth = maxLineWidth, .align = align});
}

Label* Label::createWithSystemFont(std::string text, const std::string& fontName, float fontSize, Size dimensions,
                                   HAlign align, VAlign verticalAlign) {
    return make<Label>(Font::system(fontName, fontSize), std::move(text),
                       TextStyle{.dimensions = dimensions, .align = align, .verticalAlign = verticalAlign});
}

Label* Label::createWithRuns(const std::vector<Run>& runs, const std::string& fontName, float fontSize) {
    Label* label = createWithSystemFont({}, fontName, fontSize);
    label->setRuns(runs);
    return label;
}

Label::Label(Font& font, std::string text, const TextStyle& style)
    : font_(&font), text_(std::move(text)), style_(style) {
    setAnchorPoint(anchor::kCentre);
    layOut();
}

void Label::setText(std::string text) {
    // Dropped even when the text is the same, so that plain text set after runs loses their
    // colours; that alone needs no new layout.
    runColors_.clear();
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setRuns(const std::vector<Run>& runs) {
    text_.clear();
    runColors_.clear();
    for (const Run& run : runs) {
        text_ += run.text;
        // Counts decoded characters rather than bytes, as drawLetters looks colours up by
        // character. Resizing keeps the earlier entries: runs of 3 and 4 characters fill 0 to 2
        // and 3 to 6.
        runColors_.resize(decodeUtf8(text_).size(), run.color);
    }
    layOut();
}

// Fonts are shared, so naming the same font file again yields the same pointer, and restyle skips
// the layout.
void Label::setBitmapFont(const std::string& fontFile) { restyle(font_, &Font::bitmap(fontFile)); }
void Label::setSystemFont(const std::string& fontName, float size) { restyle(font_, &Font::system(fontName, size)); }
void Label::setDimensions(Size dimensions) { restyle(style_.dimensions, dimensions); }
void Label::setMaxLineWidth(float width) { restyle(style_.maxLineWidth, width); }
void Label::setBreakAnywhere(bool anywhere) { restyle(style_.breakAnywhere, anywhere); }
void Label::setAlignment(HAlign align) { restyle(style_.align, align); }
void Label::setVerticalAlignment(VAlign verticalAlign) { restyle(style_.verticalAlign, verticalAlign); }
void Label::setLineHeight(float height) { restyle(style_.lineHeight, height); }
void Label::setKerning(float kerning) { restyle(style_.kerning, kerning); }

void Label::setAlignment(HAlign align, VAlign verticalAlign) {
    setAlignment(align);
    setVerticalAlignment(verticalAlign);
}

float Label::getLineHeight() const { return style_.lineHeight > 0 ? style_.lineHeight : font_->getLineHeight(); }

void Label::disableEffects() {
    shadow_.reset();
    outline_.reset();
    underlined_ = false;
}

// Glyphs may be fetched only while drawing, so here they are just dropped. The empty ink_ makes
// the next draw call measureInk, which fills both again.
void Label::layOut() {
    layout_ = layOutText(decodeUtf8(text_), *font_, style_);
    setContentSize(layout_.size);
    ink_.reset();
    glyphs_.clear();
}

// Takes in the underline's place even when none is enabled, so that enableUnderline needs no new
// measuring.
Rect Label::measureInk() {
    std::optional<Rect> ink;
    const auto cover = [&ink](const Rect& rect) { ink = ink ? ink->united(rect) : rect; };
    glyphs_.clear();
    glyphs_.reserve(layout_.letters.size());
    for (const auto& [character, index, pen] : layout_.letters) {
        // Blanks get an entry too, since the drawing methods pair glyphs_ with layout_.letters by
        // position.
        const Glyph& glyph = glyphs_.emplace_back(font_->getGlyph(character));
        // The offset points down while the label's y points up, so this finds the bottom edge: a
        // pen at 40, an offset of 6 and a height of 20 give 14.
        cover({pen + Vec2(glyph.offset.x, -glyph.offset.y - glyph.source.size.height), glyph.source.size});
    }
    // The underline's thickness is a sixteenth of a line at most, so a line's height below the baseline holds it.
    for (const auto& [topLeft, width] : layout_.lines)
        cover({topLeft - Vec2(0, font_->getBaseline() + kUnderlineGap + font_->getLineHeight()),
               {width, font_->getLineHeight()}});
    return ink.value_or(Rect());
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    // A label wholly outside the clip, as those of a list's rows scrolled away are, places none of its letters.
    const float outline = outline_ ? outline_->width : 0;
    const Vec2 shadow = shadow_ ? shadow_->offset : Vec2();
    // An outline of 1 and a shadow at (2, -2) reach 1 + 2 + 1 = 4, so ink of 100 by 20 is tested
    // as 108 by 28.
    const float reach = outline + std::max(std::abs(shadow.x), std::abs(shadow.y)) + 1;
    if (!ink_) ink_ = measureInk();
    const Rect ink = *ink_;
    if (!renderer.showsAny({ink.origin - Vec2(reach, reach), {ink.size.width + 2 * reach, ink.size.height + 2 * reach}},
                           toWorld))
        return;
    // Shadow and outline follow the displayed opacity but not the tint.
    const Color fade = colors::kWhite.withAlpha(getDisplayedColor().a);
    if (shadow_) drawLetters(renderer, toWorld, shadow_->offset, shadow_->color * fade);
    if (!outline_) return drawLetters(renderer, toWorld, {}, std::nullopt);
    const Color outlineColor = outline_->color * fade;
    // Letters of their outline's colour are one more of its copies, as a bold title's are.
    const bool withLetters = !underlined_ && runColors_.empty() && getDisplayedColor() * textColor_ == outlineColor;
    drawOutline(renderer, toWorld, outlineColor, withLetters);
    if (!withLetters) drawLetters(renderer, toWorld, {}, std::nullopt);
}

// Copies of one colour compose the same in any order, so each letter's may be drawn at once, and in one pass where its
// page leaves room to sample it round about; so may the letter itself when it has that colour.
void Label::drawOutline(Renderer& renderer, const Affine& toWorld, Color color, bool withLetters) const {
    const float width = outline_->width;
    // A width of 1.5 gives a margin of 2 and a clearance of 4. With less clear space round it, a
    // picture drawn in one pass would pick up its neighbours on the page.
    const int clearance = outlineClearance(width);
    const auto margin = static_cast<float>(outlineMargin(width));
    Texture* page = nullptr;
    for (std::size_t letter = 0; letter < glyphs_.size(); ++letter) {
        const Glyph& glyph = glyphs_[letter];
        const Vec2 pen = layout_.letters[letter].pen;
        if (!glyph.texture) continue;
        page = glyph.texture;
        const Vec2 corner = pen + Vec2(glyph.offset.x, -glyph.offset.y - glyph.source.size.height);
        if (glyph.clearAround >= clearance &&
            renderer.drawQuadWithMargin(glyph.texture, glyph.source, {corner, glyph.source.size}, margin, toWorld,
                                        color, outlinePaint(width, glyph.texture->getSize(), withLetters)))
            continue;
        // Without that room, or when the renderer declines, each step gets a shifted copy of its
        // own: at a width of 2, the step (0.8, 0.8) moves it by 1.6 both ways.
        for (const Vec2 step : kOutlineSteps) drawGlyph(renderer, toWorld, glyph, pen + step * width, color);
        if (withLetters) drawGlyph(renderer, toWorld, glyph, pen, color);
    }
    if (!underlined_) return;
    for (const Vec2 step : kOutlineSteps) drawUnderlines(renderer, toWorld, step * width, color, page);
}

void Label::drawGlyph(Renderer& renderer, const Affine& toWorld, const Glyph& glyph, Vec2 pen, Color color) const {
    if (!glyph.texture) return;
    const Vec2 corner = pen + Vec2(glyph.offset.x, -glyph.offset.y - glyph.source.size.height);
    renderer.drawQuad(glyph.texture, glyph.source, {corner, glyph.source.size}, toWorld, color);
}

void Label::drawLetters(Renderer& renderer, const Affine& toWorld, Vec2 offset, std::optional<Color> color) const {
    const Color tint = getDisplayedColor();
    Texture* page = nullptr;
    for (std::size_t letter = 0; letter < glyphs_.size(); ++letter) {
        const Glyph& glyph = glyphs_[letter];
        const auto& [character, index, pen] = layout_.letters[letter];
        if (glyph.texture) page = glyph.texture;
        drawGlyph(renderer, toWorld, glyph, pen + offset,
                  color.value_or(tint * (runColors_.empty() ? textColor_ : runColors_[index])));
    }
    // Unless one colour is given for everything, the lines take the text colour, even where runs
    // colour the letters.
    if (underlined_) drawUnderlines(renderer, toWorld, offset, color.value_or(tint * textColor_), page);
}

void Label::drawUnderlines(Renderer& renderer, const Affine& toWorld, Vec2 offset, Color lineColor,
                           Texture* page) const {
    // A line height of 40 gives 2.5, rounded to 3; one of 5 would round to 0 and still gets 1.
    const float thickness = std::max(std::round(font_->getLineHeight() / 16), 1.0f);
    for (const auto& [topLeft, width] : layout_.lines) {
        // The corner is the lower left one: with a baseline of 30 and a thickness of 3 it lies 35
        // below the top of the line, and the underline spans 32 to 35.
        const Vec2 corner = topLeft + offset - Vec2(0, font_->getBaseline() + kUnderlineGap + thickness);
        const Rect line{corner, {width, thickness}};
        // From white on the letters' own page, the line is drawn with them rather than in a call of its own.
        if (const std::optional<Vec2> white = page ? page->getWhitePoint() : std::nullopt)
            renderer.drawQuad(page, {*white, Size()}, line, toWorld, lineColor);
        else
            renderer.fillRect(line, toWorld, lineColor);
    }
}

}  // namespace engine
