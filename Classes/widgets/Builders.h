#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Text.h"
#include "widgets/Button.h"
#include "widgets/Nodes.h"
#include "widgets/Taps.h"

// What screens are built from:
//
//     loadSheets({"ui_shop.plist"});
//     place(this, dimmer(), {});
//     auto* panel = place(this, sprite("shop_bg.png"), windowCentre());
//     place(panel, titleLabel(localText(700001), 0.8f, kCream), {widthOf(panel) / 2, 410});
//     place(panel, textLabel(story, 0.7f, kDarkInk, {.wrap = 400}), {30, 380}, anchor::kTopLeft);
//     place(panel, pictureButton("close.png", withTapSound([this] { close(); })), {520, 430}, 2);
//     onTapOutside(this, panel, [this] { close(); });

// Placing: place, placeCentred, scaled, named, hidden, discard (widgets/Nodes.h)

/// The z-orders of what covers a whole scene.
namespace zorder {
inline constexpr int kScreen = 999, kOverScreen = 1000, kMessageBox = 1009, kLock = 3996, kGoodsPopup = 4995;
}

/// Adds a screen to the running scene, if there is one.
template <class T>
T* present(T* screen, int zOrder = zorder::kScreen) {
    if (engine::Scene* scene = engine::runningScene(); scene && screen) scene->addChild(screen, zOrder);
    return screen;
}

// Measuring

/// The content size, before scaling.
inline float widthOf(const engine::Node* node) { return node->getContentSize().width; }
inline float heightOf(const engine::Node* node) { return node->getContentSize().height; }
/// A point of a node's content by shares of its size.
inline engine::Vec2 pointOn(const engine::Node* node, float x, float y) {
    return {widthOf(node) * x, heightOf(node) * y};
}
engine::Vec2 worldPositionOf(const engine::Node* node);
/// The bands of the window above and below the safe area.
float topInset();
float bottomInset();
/// Scales a node down, never up, until it is at most this wide.
void shrinkToWidth(engine::Node* node, float width);

// Pictures

void loadSheets(std::initializer_list<const char*> sheets);
void unloadSheets(std::initializer_list<const char*> sheets);
/// The rarity frames, the icons of all goods and the currency symbols.
void loadGoodsSheets();
// sprite (widgets/Nodes.h)
engine::Size pictureSize(const std::string& picture);
/// Black over the whole window.
engine::ColorLayer* dimmer(int opacity = 128);
/// A plain node whose children fade with it.
engine::Node* fadingGroup();

/// The panel of a popup, centred over black of `shade`, that closes when a touch is lifted outside an area: `halfWidth`
/// either side of the window's middle, and the panel's height raised by `rise` (see `onTapOutsideKeepingMark`).
engine::Sprite* dimmedPopup(engine::Node* popup, const std::string& panelPicture, float halfWidth, float rise,
                            std::function<void()> close, int shade = 150);

// Labels

inline constexpr const char* kTextFont = "font_text_content.fnt";
inline constexpr const char* kTitleFont = "font_title.fnt";
inline constexpr const char* kNumberFont = "font-gaming.fnt";
inline constexpr const char* kItemNumberFont = "font_itemnumber.fnt";
inline constexpr const char* kDescriptionFont = "font_description.fnt";

inline constexpr engine::Color kCream{254, 252, 231};
inline constexpr engine::Color kDarkInk{57, 42, 0};
inline constexpr engine::Color kBrownInk{106, 84, 46};

/// Lengths are those before scaling; 0 leaves the font's own way.
struct LabelLayout {
    engine::HAlign align = engine::HAlign::Left;
    float wrap = 0;  ///< the longest line; the label is only as wide as its text
    engine::Size dimensions = {};
    float lineHeight = 0;
    float kerning = 0;
};

engine::Label* bitmapLabel(const char* font, std::string text, float scale = 1, engine::Color color = {},
                           const LabelLayout& layout = {});
engine::Label* textLabel(std::string text, float scale = 1, engine::Color color = {}, const LabelLayout& layout = {});
engine::Label* titleLabel(std::string text, float scale = 1, engine::Color color = {}, const LabelLayout& layout = {});
/// The number font with the extra letter spacing of 1 that it nearly always has.
engine::Label* numberLabel(std::string text, float scale = 1, engine::Color color = {}, float kerning = 1);
engine::Label* systemLabel(std::string text, float size, engine::Color color = {},
                           const char* font = engine::Label::kDefaultFont);

// Skeletons, from "<stem>.json" and "<stem>.atlas", playing on track 0

engine::Skeleton* loopingSkeleton(const std::string& stem, std::string_view clip, float scale = 1);
/// Plays once and keeps its last pose.
engine::Skeleton* playingSkeleton(const std::string& stem, std::string_view clip, float scale = 1);
/// Plays once, runs `onEnd` and removes itself.
engine::Skeleton* passingEffect(const std::string& stem, std::string_view clip, float scale = 1,
                                std::function<void()> onEnd = {});
/// The same for a skeleton made elsewhere, on any track.
engine::Skeleton* passingEffect(engine::Skeleton* effect, int track, std::string_view clip,
                                std::function<void()> onEnd = {});

// Lists

/// A vertical view, placed by its bottom left corner, that shows the top of `rows`. The rows hang below the origin of
/// that node, down to -`height`; a list shorter than the view is stretched to it.
engine::ScrollView* verticalList(engine::Size viewSize, engine::Node* rows, float height);
/// The same, rebuilt where an earlier one was scrolled to: the offset is kept when it still lies within the list.
engine::ScrollView* verticalList(engine::Size viewSize, engine::Node* rows, float height, engine::Vec2 keptOffset);

// Callbacks

void playTapSound();
std::function<void()> withTapSound(std::function<void()> action);

/// For a callback that must run even if its screen has been closed meanwhile, as when it hands out what was paid for.
/// One that only draws wants `engine::whileAlive`. The screen itself must not store the result.
template <class Callback>
auto keepingAlive(const engine::Ref* screen, Callback callback) {
    return [kept = engine::RefPtr<const engine::Ref>(screen), callback = std::move(callback)](auto&&... arguments)
               -> decltype(std::declval<const Callback&>()(std::forward<decltype(arguments)>(arguments)...)) {
        return callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
