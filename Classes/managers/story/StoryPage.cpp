/*
 * Builds the SQL that stores a page's progress, and answers a chapter's questions from its pages'
 * flags.
 */
#include "managers/story/StoryPage.h"

#include <algorithm>

namespace {

bool isCollected(const StoryPage* page) { return page->collected; }

}  // namespace

sql::Columns StoryPage::columnsWith(const sql::Columns& more) {
    sql::Columns columns{{"id", "integer primary key", "0"}, {"collected", "integer", "0"}, {"isNew", "integer", "0"}};
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

sql::Fields StoryPage::fields() const { return {{"collected", collected}, {"isNew", isNew}}; }

// The values carry no column names, so fields() must list them in the order of the table's columns
// after the id: collected, isNew, then whatever a subclass adds.
std::string StoryPage::insertSQL(bool temp) const {
    std::vector<sql::Literal> values{id};
    for (const sql::Field& field : fields()) values.push_back(field.value);
    return sql::insertByPosition(table().name(temp), values);
}

std::string StoryPage::updateSQL(bool temp) const {
    return sql::update(table().name(temp), fields(), sql::equals("id", id));
}

// A chapter without pages is both unknown and fully collected.
bool StoryChapter::isUnknown() const { return std::ranges::none_of(pages, isCollected); }
bool StoryChapter::isCollectedAllSubs() const { return std::ranges::all_of(pages, isCollected); }
bool StoryChapter::isNew() const {
    return std::ranges::any_of(pages, [](const StoryPage* page) { return page->isNew; });
}
