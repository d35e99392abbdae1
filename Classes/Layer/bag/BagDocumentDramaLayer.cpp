/*
 * Shows the chapters of the story, then those of the comics, in one scrolling list. A tap on a
 * chapter first changes which entries are expanded, then measures the list as it will end up, and
 * then slides the rows there while busy_ holds off further chapter taps. A tap on a page opens a
 * detail view above the bag, which calls back here for its page views and when the page is
 * switched, so that pages are marked as read along the way.
 */
#include "Layer/bag/BagDocumentDramaLayer.h"

#include <algorithm>
#include <cmath>

#include "Layer/bag/TitleEntries.h"
#include "engine/core/Log.h"
#include "foundation/Screens.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kStorySheet = "game_ui_package_story.plist";
constexpr float kListBottom = 230, kTopMargin = 10, kRowGap = 20;
constexpr int kSlideTag = 1;

float finalHeight(const MainTitleEntry& entry) { return entry.getFinalContentSize().height; }

// Gives the height from which the slide starts, although setExpanded has already run by then: an
// entry that is folding up still counts with its expanded size.
float heightBeforeTouch(const MainTitleEntry& entry) {
    const bool shrinking = entry.isAnimating() && !entry.isExpanded();
    return (shrinking ? entry.getExpandedContentSize() : entry.getContentSize()).height;
}

}  // namespace

bool BagDocumentDramaLayer::init() {
    loadSheets({"game_ui_package_document.plist", kStorySheet, "game_ui_package_monsters.plist", "comic.plist"});
    // The order of chapters_, story first, gives the indices that the tags and callbacks below
    // capture, so it must not change after init.
    for (StoryChapter* chapter : DramaManager::getInstance()->getChapters())
        chapters_.emplace_back(MainTitleEntry::create(chapter));
    for (StoryChapter* chapter : CartoonManager::getInstance()->getChapters())
        chapters_.emplace_back(MainTitleEntry::create(chapter));
    if (chapters_.empty()) return false;

    buildList();
    for (int k = 0; k < std::ssize(chapters_); ++k) {
        MainTitleEntry* entry = place(list_, chapters_[k].get(), {}, anchor::kTopLeft);
        entry->setTag(MainTitleEntry::kFirstTag + k);
        entry->onSelect = [this, k] { selectMainTitleAtIndex(k); };
        for (int j = 0; j < std::ssize(entry->getPageEntries()); ++j)
            entry->getPageEntries()[j]->onSelect = [this, k, j] { selectSubTitleAtIndexPath(k, j); };
    }
    placeRows(rowTops(finalHeight));
    return true;
}

BagDocumentDramaLayer::~BagDocumentDramaLayer() { unloadSheets({kStorySheet}); }

void BagDocumentDramaLayer::buildList() {
    // front() is valid here because init returns before this call when there are no chapters.
    Size view{0, 10 * std::trunc(heightOf(chapters_.front())) + 180};
    for (const MainTitleEntry* entry : chapters_) view.width = std::max(view.width, std::trunc(widthOf(entry)));

    const float middle = widthOf(this) / 2;
    list_ = place(this, ScrollView::create(view), {middle - view.width / 2, kListBottom});
    list_->setDirection(ScrollView::Direction::Vertical);
    // Aligns the top of the content with the top of the view: a view of 600 and content of 900
    // give an offset of -300.
    resizeList(finalListHeight(), view.height - finalListHeight());
    place(this, sprite("ui_document_cover_bottom.png"), {middle, kListBottom - 10});
    place(this, sprite("ui_document_cover_top.png"), {middle, kListBottom + view.height + 10});
}

float BagDocumentDramaLayer::finalListHeight() const {
    float height = 0;
    // The last row brings a gap too, which makes room for the top margin. Three rows of 80 give
    // 300; in a lower view rowTops then yields 290, 190 and 90, and the last row ends 10 above the
    // bottom.
    for (const MainTitleEntry* entry : chapters_) height = std::trunc(height + finalHeight(*entry) + kRowGap);
    return std::max(height, list_->getViewSize().height);
}

std::vector<float> BagDocumentDramaLayer::rowTops(float (*heightOfEntry)(const MainTitleEntry&)) const {
    std::vector<float> tops;
    float y = std::trunc(heightOf(list_) - kTopMargin);
    for (const MainTitleEntry* entry : chapters_) {
        tops.push_back(y);
        // Tops are cut to whole numbers, so slideRows can compare positions with ==.
        y = std::trunc(y - heightOfEntry(*entry) - kRowGap);
    }
    return tops;
}

void BagDocumentDramaLayer::placeRows(const std::vector<float>& tops) {
    for (std::size_t k = 0; k < tops.size(); ++k) {
        // A slide still running would carry the row away from its new place.
        chapters_[k]->stopActionByTag(kSlideTag);
        chapters_[k]->setPosition(0, tops[k]);
    }
}

void BagDocumentDramaLayer::resizeList(float height, float offset) {
    list_->setContentSize({list_->getViewSize().width, height});
    list_->setContentOffset({0, offset});
}

void BagDocumentDramaLayer::selectMainTitleAtIndex(int index) {
    if (busy_) return;
    playTapSound();
    logInfo("touched main title at index {}", index);
    // The tapped chapter toggles and the others fold, so at most one stays open.
    for (int k = 0; k < std::ssize(chapters_); ++k)
        chapters_[k]->setExpanded(k == index && !chapters_[k]->isExpanded());
    slideRows(index == std::ssize(chapters_) - 1);
    currentChapter_ = index;
}

// A list that grows does so before its rows slide and one that shrinks afterwards, so that its top stays in place.
void BagDocumentDramaLayer::slideRows(bool touchedLast) {
    const float height = finalListHeight();
    const float surplus = std::trunc(heightOf(list_) - height);
    // Lowering the offset by the growth keeps the top still: content growing from 900 to 1100
    // takes an offset of -300 to -500, and the top stays at 600.
    if (surplus < 0) resizeList(height, list_->getContentOffset().y + surplus);
    // Tops count from the container's bottom, so after a resize the rows must be put back at their
    // old distance from its top before they slide.
    placeRows(rowTops(heightBeforeTouch));

    const std::vector<float> targets = rowTops(finalHeight);
    const bool scrollsToEnd = touchedLast && surplus >= 0;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const bool inPlace = chapters_[k]->getPositionY() == targets[k];
        if (inPlace && !scrollsToEnd) continue;
        // When the last chapter folds, the rows already in place sink by the surplus, because the
        // list will end at offset 0. With a surplus of 200 a top of 890 slides to 690, its place
        // in the shorter container.
        const Vec2 target{0, inPlace ? targets[k] - surplus : targets[k]};
        chapters_[k]->runAction(act::moveTo(MainTitleEntry::kSlideSeconds, target), kSlideTag);
        busy_ = true;
    }
    if (!busy_) return;

    runAction(act::after(MainTitleEntry::kSlideSeconds, [this, height, surplus, touchedLast] {
        busy_ = false;
        // A list that grew has its final height already. A shorter one gets it now, and its rows
        // need new tops measured from the new height.
        if (surplus < 0) return;
        resizeList(height, touchedLast ? 0 : list_->getContentOffset().y + surplus);
        placeRows(rowTops(finalHeight));
    }));
}

void BagDocumentDramaLayer::selectSubTitleAtIndexPath(int chapter, int page) {
    playTapSound();
    logInfo("touched sub title at index {}-{}", chapter, page);
    currentChapter_ = chapter;
    openPages_.clear();

    const auto& pages = chapters_[chapter]->getChapter()->pages;
    DetailLayer::Entries found;
    for (int j = 0; j < std::ssize(pages); ++j) {
        // Pages not collected are skipped, so positions in the detail view differ from those in
        // the chapter. With pages 0, 2 and 5 collected, a tap on page 2 starts the view at 1. The
        // ascending order is what lower_bound relies on.
        if (!pages[j]->collected) continue;
        found.emplace_back(pages[j].get());
        openPages_.push_back(j);
    }
    const auto start = static_cast<int>(std::ranges::lower_bound(openPages_, page) - openPages_.begin());
    if (Node* bag = getParent() ? getParent()->getParent() : nullptr)
        bag->addChild(DetailLayer::createWithAdapter(std::move(found), start, this), zorder::kScreen);
    readDramaAtIndexPath(chapter, page);
}

void BagDocumentDramaLayer::readDramaAtIndexPath(int chapter, int page) {
    MainTitleEntry* chapterEntry = chapters_[chapter];
    SubTitleEntry* pageEntry = chapterEntry->getPageEntries()[page];
    const StoryPage* record = pageEntry->getPage();
    if (dynamic_cast<const SubCartoonData*>(record))
        CartoonManager::getInstance()->readCartoonWithID(record->id);
    else
        DramaManager::getInstance()->readDramaWithID(record->id);
    // Both badges are set after the manager call, so they show the state that it leaves in the
    // records.
    pageEntry->setIsNew(record->isNew);
    chapterEntry->setIsNew(chapterEntry->getChapter()->isNew());
}

void BagDocumentDramaLayer::switchPageCallback(int index) {
    // Translates a position in the detail view back to the chapter: with openPages_ at {0, 2, 5},
    // index 2 reads page 5.
    if (index >= 0 && index < std::ssize(openPages_)) readDramaAtIndexPath(currentChapter_, openPages_[index]);
}

Node* BagDocumentDramaLayer::createPageView(Ref* entry) {
    if (const auto* episode = dynamic_cast<SubCartoonData*>(entry)) return screens().makeCartoonPage(episode->id);
    const auto* page = dynamic_cast<SubDramaData*>(entry);
    if (!page) return nullptr;
    Skeleton* paper = playingSkeleton(kStoryPaper, "textpaper");
    place(paper, screens().makeStoryText(page->title, page->content), {}, anchor::kCentre);
    return paper;
}
