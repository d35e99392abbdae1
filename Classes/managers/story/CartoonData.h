#pragma once

#include <vector>

#include "engine/core/Table.h"
#include "managers/story/StoryPage.h"

/// One comic episode.
class SubCartoonData : public StoryPage {
public:
    static SubCartoonData* create() { return engine::make<SubCartoonData>(); }
    static const sql::TwinTable& storage();
    /// The skeleton, panels, captions and title of every episode, by id.
    static engine::Table definitions() { return engine::Table::load("comic_lines.plist"); }

private:
    const sql::TwinTable& table() const override { return storage(); }
};

/// One chapter of the comics.
class MainCartoonData : public StoryChapter {
public:
    /// Null when the entry lacks a title or episode ids. `episodes` are those of its ids that exist, in its order.
    static MainCartoonData* create(const engine::Table& entry, const std::vector<SubCartoonData*>& episodes);
};
