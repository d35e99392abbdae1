/*
 * Loads the comic episodes and chapters and records which episodes were seen. Definitions must be
 * loaded before the catalogue, since chapters are built from episodes found by id. Marks are made
 * in memory first and then committed; a refused commit is undone by reading the save again.
 */
#include "managers/story/CartoonManager.h"

#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"

using namespace engine;

namespace {

constexpr std::string_view kLastChapterKey = "1";

}  // namespace

CartoonManager* CartoonManager::getInstance() {
    return soleInstance<CartoonManager>([](void* at) { new (at) CartoonManager; });
}

void CartoonManager::updateTable() {
    // Within the start-up's transaction around each manager's step, which answers for it.
    if (!StoryStore::updateTable()) notActedOn(initTable(), "transaction");
}

// collect() answers true only for an id that becomes newly seen, so an empty list means there is
// nothing to write and the default Kept is returned.
CartoonManager::EpisodesSeen CartoonManager::collectEpisodes(const std::vector<int>& ids) {
    EpisodesSeen collected;
    for (const int id : ids) {
        if (collect(id)) collected.ids.push_back(id);
    }
    if (collected.ids.empty()) return collected;
    {
        // The inner scope ends the transaction before the save is read again below.
        sql::Transaction seen;
        if (!commitDataToDB()) seen.abandon();
        collected.kept = seen.commit();
        if (collected.kept) return collected;
    }
    // The episodes are already marked in memory, so without this reload they would look seen
    // although the save does not hold them.
    setUpFromDB(false);
    return {.kept = collected.kept};
}

void CartoonManager::setUpCartoonMap() {
    if (!loadPages(SubCartoonData::definitions())) logInfo("Cartoon plist missing!");
}

void CartoonManager::setUpCartoonCatalugue() {
    const Table headlines = Table::load("comic_headline.plist");
    if (headlines.empty()) return;

    chapters_.clear();
    const auto add = [this](const Table& entry) {
        std::vector<SubCartoonData*> episodes;
        for (const int id : entry["crosshead_list"].asInts()) {
            if (SubCartoonData* episode = getCartoonDataWithID(id)) episodes.push_back(episode);
        }
        if (MainCartoonData* chapter = MainCartoonData::create(entry, episodes)) chapters_.emplace_back(chapter);
    };
    // The entry under key "1" is held back and added after the loop, so it closes the archive
    // whatever its place in the file.
    for (const Table entry : headlines) {
        if (entry.key() != kLastChapterKey) add(entry);
    }
    add(headlines[kLastChapterKey]);
}
