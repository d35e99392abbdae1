#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "managers/story/StoryPage.h"

/// One story page.
class SubDramaData : public StoryPage {
public:
    /// From the text ids under "title" and "content"; null when either is missing or names an empty text.
    static SubDramaData* create(const engine::Table& values);
    static const sql::TwinTable& storage();

    int titleId = 0;
    int contentId = 0;
    std::string title;
    std::string content;  ///< paragraphs end in "|"
    std::optional<int> chapterIndex;

private:
    const sql::TwinTable& table() const override { return storage(); }
    sql::Fields fields() const override;
};

/// One chapter of the story.
class MainDramaData : public StoryChapter {
public:
    /// From the catalogue's entry at `index`; null when that lacks a key, a title or page ids. `pages` are those of its
    /// ids that exist, in its order; they are marked as this chapter's.
    static MainDramaData* create(const engine::Table& entry, int index, const std::vector<SubDramaData*>& pages);

    /// What completing the chapter is worth, if anything.
    std::optional<int> achievementId() const;

    int index = 0;
    bool isMain = true;
    /// Its achievement has been asked for, or it was complete when loaded.
    bool awarded = false;
};
