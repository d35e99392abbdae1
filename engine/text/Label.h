#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct Glyph;
class Texture;

/// Text in a bitmap or system font, anchored at its centre. Its content size (unscaled) and line count are right as
/// soon as anything is set. `setColor` tints it.
class Label : public Node {
public:
    /// A stretch of text with a colour of its own.
    struct Run {
        std::string text;
        Color color;
    };

    static constexpr const char* kDefaultFont = "Helvetica";

    /// `fontFile` is a ".fnt" asset. A `maxLineWidth` of 0 means no wrapping.
    static Label* createWithBitmapFont(std::string text, const std::string& fontFile, HAlign align = HAlign::Left,
                                       float maxLineWidth = 0);
    /// Any font name will do: the installed fonts stand in, the bold ones when the name says "Bold".
    static Label* createWithSystemFont(std::string text, const std::string& fontName, float fontSize,
                                       Size dimensions = {}, HAlign align = HAlign::Left,
                                       VAlign verticalAlign = VAlign::Top);
    /// Rich text: the runs follow one another in one system font.
    static Label* createWithRuns(const std::vector<Run>& runs, const std::string& fontName, float fontSize);

    Label(Font& font, std::string text, const TextStyle& style = {});

    void setText(std::string text);
    void setRuns(const std::vector<Run>& runs);
    const std::string& getText() const { return text_; }
    void setBitmapFont(const std::string& fontFile);
    void setSystemFont(const std::string& fontName, float fontSize);

    /// Fixes the content size and wraps at its width. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return style_.dimensions; }
    void setWidth(float width) { setDimensions({width, style_.dimensions.height}); }
    /// Wraps at this width, but the content size still follows the text. A fixed width takes precedence.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return style_.maxLineWidth; }
    /// Breaks lines at any character instead of between words.
    void setBreakAnywhere(bool anywhere);
    void setAlignment(HAlign align);
    void setAlignment(HAlign align, VAlign verticalAlign);
    void setVerticalAlignment(VAlign verticalAlign);
    void setLineHeight(float height);
    float getLineHeight() const;
    /// Extra space between letters.
    void setKerning(float kerning);
    float getKerning() const { return style_.kerning; }
    /// 0 for an empty text.
    int getLineCount() const { return static_cast<int>(layout_.lines.size()); }

    /// The colour of the letters alone, not of outline and shadow; the node's colour multiplies it.
    void setTextColor(Color color) { textColor_ = color; }
    Color getTextColor() const { return textColor_; }
    void enableShadow(Color color = colors::kBlack, Vec2 offset = {2, -2}) { shadow_ = {color, offset}; }
    void enableOutline(Color color, float width = 1) { outline_ = {color, width}; }
    void enableUnderline() { underlined_ = true; }
    void disableEffects();

    void draw(Renderer& renderer, const Affine& toWorld) override;
    std::string describe() const override { return text_; }

private:
    struct Shadow {
        Color color;
        Vec2 offset;
    };
    struct Outline {
        Color color;
        float width;
    };

    template <class T>
    void restyle(T& setting, T value) {
        if (std::exchange(setting, value) != value) layOut();
    }
    void layOut();
    Rect measureInk();
    void drawLetters(Renderer& renderer, const Affine& toWorld, Vec2 offset, std::optional<Color> color) const;
    /// With `withLetters`, the letters too, which are of the outline's colour.
    void drawOutline(Renderer& renderer, const Affine& toWorld, Color color, bool withLetters) const;
    void drawGlyph(Renderer& renderer, const Affine& toWorld, const Glyph& glyph, Vec2 pen, Color color) const;
    /// `page` is that of the letters, on which a white point may draw the lines with them.
    void drawUnderlines(Renderer& renderer, const Affine& toWorld, Vec2 offset, Color lineColor, Texture* page) const;

    Font* font_;
    std::string text_;
    /// The colour of each character, for rich text.
    std::vector<Color> runColors_;
    TextStyle style_;
    TextLayout layout_;
    /// What the letters and the underline cover, before outline and shadow, once drawn: the glyphs are made then.
    std::optional<Rect> ink_;
    /// Each letter's picture, fetched with the ink, so that a frame looks none of them up again.
    std::vector<Glyph> glyphs_;
    Color textColor_ = colors::kWhite;
    std::optional<Shadow> shadow_;
    std::optional<Outline> outline_;
    bool underlined_ = false;
};

}  // namespace engine
