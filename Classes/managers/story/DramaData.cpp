/*
 * Builds story pages and chapters from plist entries and extends the stored columns of a page with
 * its two text ids. A page keeps both the ids, which are saved, and the texts looked up from them
 * for display.
 */
#include "managers/story/DramaData.h"

#include <array>

#include "foundation/Text.h"

using namespace engine;

namespace {

// The place in this list is the chapter's index, so reordering it changes which achievement a
// chapter earns: index 4 gives 216008, and index 8 or above gives none.
constexpr std::array kChapterAchievements{216001, 216002, 216003, 216004, 216008, 216005, 216006, 216007};

}  // namespace

SubDramaData* SubDramaData::create(const Table& values) {
    if (!values.has("title") || !values.has("content")) return nullptr;
    auto* page = make<SubDramaData>();
    page->titleId = values["title"].asInt();
    page->contentId = values["content"].asInt();
    page->title = localText(page->titleId);
    page->content = localText(page->contentId);
    return page->title.empty() || page->content.empty() ? nullptr : page;
}

namespace {

const sql::TwinTable kDramaPages{"drama",
                                 StoryPage::columnsWith({{"title", "integer", "0"}, {"content", "integer", "0"}})};

}  // namespace

const sql::TwinTable& SubDramaData::storage() { return kDramaPages; }

// The names must match the extra columns declared in kDramaPages.
sql::Fields SubDramaData::fields() const {
    sql::Fields all = StoryPage::fields();
    all.insert(all.end(), {{"title", titleId}, {"content", contentId}});
    return all;
}

MainDramaData* MainDramaData::create(const Table& entry, int index, const std::vector<SubDramaData*>& pages) {
    if (!entry.has("main") || !entry.has("title") || entry["dramas"].empty()) return nullptr;
    auto* chapter = make<MainDramaData>();
    chapter->index = index;
    chapter->isMain = entry["main"].asBool();
    chapter->title = localText(entry["title"].asString());
    // Tested before the loop, so that a rejected chapter leaves no mark on its pages.
    if (chapter->title.empty()) return nullptr;

    for (SubDramaData* page : pages) {
        page->chapterIndex = index;
        chapter->pages.emplace_back(page);
    }
    return chapter;
}

std::optional<int> MainDramaData::achievementId() const {
    if (index >= std::ssize(kChapterAchievements)) return std::nullopt;
    return kChapterAchievements[index];
}
