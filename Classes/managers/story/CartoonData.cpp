/*
 * Describes the comics' storage table and builds their chapters from catalogue entries.
 */
#include "managers/story/CartoonData.h"

#include "foundation/Text.h"

using namespace engine;

namespace {

const sql::TwinTable kCartoonPages{"cartoon", StoryPage::columnsWith({})};

}  // namespace

const sql::TwinTable& SubCartoonData::storage() { return kCartoonPages; }

MainCartoonData* MainCartoonData::create(const Table& entry, const std::vector<SubCartoonData*>& episodes) {
    // Only the entry's own list is tested here: if it names ids but none of them exist, the
    // chapter is still made, without pages.
    if (!entry.has("des") || entry["crosshead_list"].empty()) return nullptr;
    auto* chapter = make<MainCartoonData>();
    chapter->title = localText(entry["des"].asString());
    for (SubCartoonData* episode : episodes) chapter->pages.emplace_back(episode);
    return chapter;
}
