/*
 * Builds the rows of the story archive: chapters that unfold, and the pages under them. The base
 * class creates the banner and the "new" mark and handles taps, while each derived constructor
 * places both and then turns tapping on. A chapter creates its page rows at once but attaches them
 * only while it is expanded. Sliding is timed by actions, and animating_ blocks a new change until
 * the slide is over.
 */
#include "Layer/bag/TitleEntries.h"

#include <cmath>

#include "Layer/common/LongWords.h"
#include "engine/core/Log.h"
#include "managers/story/CartoonData.h"
#include "managers/story/DramaData.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kPageGap = 16;
constexpr float kWidestLongTitle = 410;

// A page that was not collected gets question marks, and so does a collected comic episode whose
// definition has no "crosshead".
std::string titleOf(const StoryPage& page) {
    if (page.collected) {
        if (const auto* story = dynamic_cast<const SubDramaData*>(&page)) return story->title;
        if (const Table title = SubCartoonData::definitions()[page.id]["crosshead"]) return localText(title.asString());
    }
    return "??????";
}

const char* bannerOf(const StoryChapter* chapter) {
    const auto* story = dynamic_cast<const MainDramaData*>(chapter);
    if (!story) return "ui_story_banner_comic.png";
    return story->isMain ? "ui_story_banner_mainquest.png" : "ui_story_banner_secondquest.png";
}

// Climbs from the node to the nearest ScrollView around it, whose view decides. A node outside any
// list counts as in view.
bool isScrolledIntoView(const Node* node, Vec2 point) {
    for (; node; node = node->getParent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(node)) return list->getViewRect().contains(point);
    }
    return true;
}

}  // namespace

TitleEntry::TitleEntry(const char* banner)
    : banner_(sprite(banner)),
      newMark_(sprite(GameController::getIsInspection() ? "ui_story_icon_new_cn.png" : "ui_story_icon_new.png")) {
    // Needed for the fading of page rows: their opacity has to reach the banner, title and mark
    // inside them.
    setCascadeOpacity(true);
    setContentSize(banner_->getContentSize());
}

void TitleEntry::reportTaps(float margin) {
    const auto hits = [this, margin](Vec2 point) {
        const Rect box = banner_->getWorldBoundingBox();
        // The box grows on all four sides: with a margin of 8, a banner of 200 by 40 takes taps in
        // an area of 216 by 56.
        const Rect grown(box.origin - Vec2{margin, margin},
                         {box.size.width + 2 * margin, box.size.height + 2 * margin});
        return grown.contains(point) && isScrolledIntoView(this, point);
    };
    onTap(this, hits, [this] {
        if (onSelect) onSelect();
    });
}

SubTitleEntry::SubTitleEntry(StoryPage* page)
    : TitleEntry(page->collected ? "ui_story_banner_subtitle_1.png" : "ui_story_banner_subtitle_0.png"), page_(page) {
    placeCentred(this, banner_);
    placeCentred(this,
                 textLabel(titleOf(*page), 0.8f, page->collected ? kDarkInk : kBrownInk, {.align = HAlign::Center}));
    // With long words the mark moves outwards by a fifth of its width, otherwise inwards by half
    // of it.
    place(this, newMark_, pointOn(this, 1, 0.5f) + Vec2{widthOf(newMark_) * (hasLongWords() ? 0.2f : -0.5f), 0});
    highlight_ = placeCentred(this, hidden(sprite("ui_story_banner_subtitle_select.png")));
    setIsNew(page->isNew);
    if (page->collected) reportTaps(8);
}

MainTitleEntry::MainTitleEntry(StoryChapter* chapter) : TitleEntry(bannerOf(chapter)), chapter_(chapter) {
    place(this, banner_, pointOn(this, 0.5f, 1), {0.5f, 1}, 1);
    if (dynamic_cast<MainCartoonData*>(chapter))
        place(banner_, sprite("ui_story_banner_comic1.png"), pointOn(banner_, 0.5f, 0.5f) + Vec2{0, 1.5f});

    Label* title = placeCentred(
        banner_, textLabel(chapter->isUnknown() ? "???" : chapter->title, 1, kDarkInk, {.align = HAlign::Center}));
    if (hasLongWords()) shrinkToWidth(scaled(title, 0.9f), kWidestLongTitle);
    place(banner_, newMark_, pointOn(this, 1, 0.5f) - Vec2{widthOf(newMark_) / 2, 0});
    setIsNew(chapter->isNew());

    // The rows are held by reference in pages_, so they outlive their removal from the scene in
    // shrink and can be attached again by expand.
    for (StoryPage* page : chapter->pages) pages_.emplace_back(SubTitleEntry::create(page));
    reportTaps(0);
}

void MainTitleEntry::setExpanded(bool expanded) {
    // A call during a slide is dropped and not kept for later, so the caller has to ask again once
    // isAnimating is false.
    if (animating_ || expanded == expanded_) return;
    // Changed before the slide starts, so getFinalContentSize already answers with the size that
    // the row is about to reach.
    expanded_ = expanded;
    animating_ = true;
    expanded ? expand() : shrink();
}

void MainTitleEntry::expand() {
    logInfo("expanding entry at index {}", getTag() - kFirstTag);
    const Vec2 start{widthOf(this) / 2, -kPageGap};
    float y = start.y;
    for (SubTitleEntry* page : pages_) {
        place(this, page, start, {0.5f, 1})->setOpacity(0);
        page->runAction(act::spawn({act::moveTo(kSlideSeconds, {start.x, y}), act::fadeIn(kSlideSeconds)}));
        // Each page goes one gap below the one before. With pages 50 high the tops lie at -16, -82
        // and -148.
        y = std::trunc(y - kPageGap - heightOf(page));
    }
    runAction(act::after(kSlideSeconds, [this] { animating_ = false; }));
}

void MainTitleEntry::shrink() {
    logInfo("shrinking entry at index {}", getTag() - kFirstTag);
    const Vec2 end{widthOf(this) / 2, -kPageGap};
    for (SubTitleEntry* page : pages_)
        page->runAction(act::spawn({act::moveTo(kSlideSeconds, end), act::fadeOut(kSlideSeconds)}));
    // The pages can be detached only after the slide, or they would vanish at once instead of
    // fading out.
    runAction(act::after(kSlideSeconds, [this] {
        for (SubTitleEntry* page : pages_) page->removeFromParent();
        animating_ = false;
    }));
}

Size MainTitleEntry::getExpandedContentSize() const {
    // Uses the same step as expand, a page's height plus the gap. A banner 80 high with two pages
    // of 50 gives 80 + 66 + 66 = 212.
    float height = std::trunc(heightOf(banner_));
    for (const SubTitleEntry* page : pages_) height = std::trunc(height + heightOf(page) + kPageGap);
    return {std::trunc(widthOf(this)), height};
}
