/*
 * Assembles labels, skeletons, popups and lists from engine nodes, so that a screen gets a
 * finished piece from one call. The bitmap font labels all end in bitmapLabel, and the effect
 * built from a stem hands over to the overload that takes a finished skeleton. Popups and lists
 * hang their inner parts through place, and a popup leaves its closing touch to the tap listeners.
 * New nodes come back without a parent for the caller to hang, except the popup panel, which
 * already sits in its popup.
 */
#include "widgets/Builders.h"

#include <algorithm>
#include <cmath>

#include "foundation/SoundController.h"

using namespace engine;

// A node's position is given in its parent's coordinates, so the parent converts it; without a
// parent it is taken as a window position already.
Vec2 worldPositionOf(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

float topInset() { return windowSize().height - safeArea().maxY(); }

float bottomInset() { return safeArea().minY(); }

// Replaces the scale rather than multiplying it: a node 200 wide at scale 0.8 covers 160, so for a
// width of 120 it gets 120 / 200 = 0.6. One that already fits keeps its scale.
void shrinkToWidth(Node* node, float width) {
    if (widthOf(node) * node->getScale() > width) node->setScale(width / widthOf(node));
}

void loadSheets(std::initializer_list<const char*> sheets) {
    for (const char* sheet : sheets) SpriteFrameCache::addSheet(sheet);
}

void unloadSheets(std::initializer_list<const char*> sheets) {
    for (const char* sheet : sheets) SpriteFrameCache::removeSheet(sheet);
}

void loadGoodsSheets() {
    loadSheets({"box_quality_sheet.plist", "general_icon_item.plist", "general_icon_equipment.plist",
                "general_icon_equipment_2.plist", "general_icon_misc.plist", "general_ui_symbol.plist",
                "pet_icon_equipment.plist"});
}

// Builds a whole sprite just to measure it, so a caller that needs the size often does better to
// keep it.
Size pictureSize(const std::string& picture) { return sprite(picture)->getContentSize(); }

ColorLayer* dimmer(int opacity) { return ColorLayer::create(colors::kBlack.withAlpha(opacity)); }

Node* fadingGroup() {
    Node* group = Node::create();
    group->setCascadeOpacity(true);
    return group;
}

Label* bitmapLabel(const char* font, std::string text, float scale, Color color, const LabelLayout& layout) {
    Label* label = Label::createWithBitmapFont(std::move(text), font, layout.align, layout.wrap);
    // Dimensions with only one side set also count as given; only 0 by 0 leaves the label to its
    // text.
    if (layout.dimensions != Size{}) label->setDimensions(layout.dimensions);
    if (layout.lineHeight != 0) label->setLineHeight(layout.lineHeight);
    if (layout.kerning != 0) label->setKerning(layout.kerning);
    label->setColor(color);
    return scaled(label, scale);
}

Label* textLabel(std::string text, float scale, Color color, const LabelLayout& layout) {
    return bitmapLabel(kTextFont, std::move(text), scale, color, layout);
}

Label* titleLabel(std::string text, float scale, Color color, const LabelLayout& layout) {
    return bitmapLabel(kTitleFont, std::move(text), scale, color, layout);
}

Label* numberLabel(std::string text, float scale, Color color, float kerning) {
    return bitmapLabel(kNumberFont, std::move(text), scale, color, {.kerning = kerning});
}

// Takes a font size where the bitmap labels take a scale, so the node's own scale stays untouched.
Label* systemLabel(std::string text, float size, Color color, const char* font) {
    Label* label = Label::createWithSystemFont(std::move(text), font, size);
    label->setColor(color);
    return label;
}

Skeleton* loopingSkeleton(const std::string& stem, std::string_view clip, float scale) {
    Skeleton* skeleton = Skeleton::create(stem, scale);
    skeleton->setAnimation(0, clip, true);
    return skeleton;
}

Skeleton* playingSkeleton(const std::string& stem, std::string_view clip, float scale) {
    Skeleton* skeleton = Skeleton::create(stem, scale);
    skeleton->setAnimation(0, clip, false);
    return skeleton;
}

Skeleton* passingEffect(const std::string& stem, std::string_view clip, float scale, std::function<void()> onEnd) {
    return passingEffect(Skeleton::create(stem, scale), 0, clip, std::move(onEnd));
}

Skeleton* passingEffect(Skeleton* effect, int track, std::string_view clip, std::function<void()> onEnd) {
    effect->setAnimation(track, clip, false);
    // The callback runs before the effect is removed, so it can still find the effect in its
    // parent.
    const auto finish = [effect, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        effect->removeFromParent();
    };
    // A clip that is missing never completes, and whoever waits for the end must still go on.
    if (effect->hasAnimation(clip))
        effect->setCompleteListener([finish](const ClipEvent&) { finish(); });
    else
        effect->scheduleOnce(0, finish);
    return effect;
}

Sprite* dimmedPopup(Node* popup, const std::string& panelPicture, float halfWidth, float rise,
                    std::function<void()> close, int shade) {
    // The black goes in before the panel; both have z-order 0, so the order of adding keeps the
    // panel on top.
    place(popup, dimmer(shade), {});
    Sprite* panel = place(popup, sprite(panelPicture), windowCentre());
    // The panel's height is read once, here, while the window size is read at each touch. In a
    // window of 1280 by 720, a panel 400 high with halfWidth 300 and rise 20 gives an area from x
    // 340 to 940 and y 180 to 580, edges included.
    const auto inArea = [halfWidth, rise, height = heightOf(panel)](Vec2 point) {
        return std::abs(point.x - windowSize().width / 2) <= halfWidth &&
               std::abs(point.y - (windowSize().height / 2 + rise)) <= height / 2;
    };
    onTapOutsideKeepingMark(popup, inArea, std::move(close));
    return panel;
}

ScrollView* verticalList(Size viewSize, Node* rows, float height) {
    // Keeps a short list at the top: in a view 300 high, rows of 120 get a content height of 300,
    // so they hang from 300 down to 180 instead of lying at the bottom.
    height = std::max(height, viewSize.height);
    ScrollView* view = ScrollView::create(viewSize);
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentSize({viewSize.width, height});
    place(view, rows, {0, height});
    view->scrollToTop();
    return view;
}

ScrollView* verticalList(Size viewSize, Node* rows, float height, Vec2 keptOffset) {
    ScrollView* view = verticalList(viewSize, rows, height);
    // In a view 300 high with 1000 of rows the offset runs from -700 at the top to 0 at the
    // bottom, so -450 is kept. If the rows shrink to 500 the lowest offset is -200, -450 no longer
    // fits, and the list stays at the top.
    if (keptOffset.y > view->getMinOffset().y && keptOffset.y <= 0) view->setContentOffset(keptOffset);
    return view;
}

void playTapSound() { SoundController::PlaySoundWithType(kTapSound); }

// The result can be called even when the action is empty; it then only makes the sound.
std::function<void()> withTapSound(std::function<void()> action) {
    return [action = std::move(action)] {
        playTapSound();
        if (action) action();
    };
}
