#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class StoryChapter;
class StoryPage;

/// A row of the story archive: a banner with a title and a "new" mark that reports taps.
class TitleEntry : public engine::Node {
public:
    void setIsNew(bool isNew) { newMark_->setVisible(isNew); }

    std::function<void()> onSelect;

protected:
    /// Takes the banner's size.
    explicit TitleEntry(const char* banner);
    /// A tap may begin `margin` outside the banner, but only where the list around it is in view.
    void reportTaps(float margin);

    engine::Node* banner_;
    engine::Node* newMark_;
};

/// One story page or comic episode. One that has not been found hides its title and ignores taps.
class SubTitleEntry : public TitleEntry {
public:
    static SubTitleEntry* create(StoryPage* page) { return engine::make<SubTitleEntry>(page); }
    explicit SubTitleEntry(StoryPage* page);

    StoryPage* getPage() const { return page_; }
    void setSelected(bool selected) { highlight_->setVisible(selected); }  ///< The game never calls it.

private:
    engine::RefPtr<StoryPage> page_;
    engine::Node* highlight_;
};

/// One chapter. It stays as large as its banner; while it is expanded, its pages hang below it.
class MainTitleEntry : public TitleEntry {
public:
    /// Chapter k of the archive has the tag `kFirstTag` + k.
    static constexpr int kFirstTag = 77;
    static constexpr float kSlideSeconds = 0.15f;

    static MainTitleEntry* create(StoryChapter* chapter) { return engine::make<MainTitleEntry>(chapter); }
    explicit MainTitleEntry(StoryChapter* chapter);

    StoryChapter* getChapter() const { return chapter_; }
    const std::vector<engine::RefPtr<SubTitleEntry>>& getPageEntries() const { return pages_; }

    /// Ignored while the pages are sliding.
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    bool isAnimating() const { return animating_; }
    engine::Size getExpandedContentSize() const;
    /// The size once the pages have stopped sliding.
    engine::Size getFinalContentSize() const { return expanded_ ? getExpandedContentSize() : getContentSize(); }

private:
    void expand();
    void shrink();

    engine::RefPtr<StoryChapter> chapter_;
    std::vector<engine::RefPtr<SubTitleEntry>> pages_;
    bool expanded_ = false;
    bool animating_ = false;
};
