/*
 * Lays out a title and, in the height it leaves, a scrolling column of paragraphs. init places the
 * heading first because its measured height sizes the scroll view, then the arrows, and only then
 * sets itself as delegate and fills the column, since scrolling makes the delegate update the
 * arrows.
 */
#include "Layer/story/DramaContentNode.h"

#include <algorithm>

#include "foundation/XqUtils.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Size kPageSize{450, 650};
constexpr int kParagraphSpacing = 12;

Label* paragraphLabel(const std::string& text) {
    const LanguageType language = GameController::getCurrentLanguage();
    const float lineHeight = language == LANGUAGE_KOREAN ? 43 : language == LANGUAGE_ENGLISH ? 39 : 47;
    return textLabel(text, language == LANGUAGE_ENGLISH ? 0.73f : 0.7f, kBrownInk,
                     {.wrap = kPageSize.width, .dimensions = {kPageSize.width, 0}, .lineHeight = lineHeight});
}

}  // namespace

bool DramaContentNode::init(const std::string& title, const std::string& content) {
    loadSheets({"ui_icon_loadingcircle.plist", "general_equip_detail.plist"});
    setContentSize(kPageSize);
    setCascadeOpacity(true);

    const float top = kPageSize.height + (GameController::getCurrentLanguage() == LANGUAGE_ENGLISH ? 10 : 0);
    Label* heading = place(this, textLabel(title, 1, kDarkInk, {.align = HAlign::Center, .wrap = kPageSize.width}),
                           {kPageSize.width / 2, top}, {0.5f, 1});

    // A heading 60 high leaves a view of 650 - 60 - 10 = 580.
    const Size view{kPageSize.width, kPageSize.height - heightOf(heading) - 10};
    column_ = place(this, ScrollView::create(view), {});
    column_->setDirection(ScrollView::Direction::Vertical);

    arrows_ = ScrollHints::placeOn(this, {view.width, view.height}, {view.width, 0});
    hidden(arrows_.upArrow)->setAnchorPoint(anchor::kTopLeft);
    hidden(arrows_.downArrow)->setAnchorPoint(anchor::kBottomLeft);

    column_->setDelegate(this);
    setContent(content);
    return true;
}

void DramaContentNode::setContent(const std::string& content) {
    Node* paragraphs = Node::create();
    int height = 0;
    for (const std::string& text : XqUtils::split(content, '|')) {
        // Paragraphs hang downwards from y = 0, each followed by the spacing. With heights 100 and
        // 50, the second starts at -112 and the total is 174.
        const Label* paragraph = place(paragraphs, paragraphLabel(text), Vec2(0, -height), anchor::kTopLeft);
        height = static_cast<int>(height + paragraph->getBoundingBox().size.height + kParagraphSpacing);
    }

    const float viewHeight = column_->getViewSize().height;
    // A text shorter than the view is given the view's height, so it starts at the top instead of
    // the bottom: a total of 174 in a view of 580 puts the paragraphs at y = 580. Only a taller
    // column needs scrolling to its top.
    height = std::max(height, static_cast<int>(viewHeight));
    place(column_, paragraphs, Vec2(0, height));
    column_->setContentSize(Size(kPageSize.width, height));
    if (height > viewHeight) column_->scrollToTop();
}
