#pragma once

#include <vector>

#include "foundation/Sql.h"
#include "managers/story/CartoonData.h"
#include "managers/story/StoryStore.h"

/// The comic episodes and which of them have been seen. Commits go to the permanent table, whatever becomes of a run.
class CartoonManager : public StoryStore {
public:
    static CartoonManager* getInstance();

    /// Also creates the tables of a game that is older than the comics.
    void updateTable();

    /// Null for an id that names no episode.
    SubCartoonData* getCartoonDataWithID(int id) const { return static_cast<SubCartoonData*>(findPage(id)); }
    /// In the archive's order.
    const std::vector<engine::RefPtr<MainCartoonData>>& getChapters() const { return chapters_; }

    void collectCartoonWithID(int id) { collect(id); }
    /// What marking episodes seen answered: those that were not yet, in the order given, and the commit that kept
    /// them. When it did not, none are answered, and the episodes are read again from the save.
    struct [[nodiscard]] EpisodesSeen {
        std::vector<int> ids;
        sql::Commit kept = sql::Commit::Kept;
    };
    /// Marks as seen, in one commit, those of the episodes that were not yet.
    EpisodesSeen collectEpisodes(const std::vector<int>& ids);
    void readCartoonWithID(int id) { markRead(id); }
    void queueCartoonDataToUpdate(SubCartoonData* episode) { queue(episode); }  ///< The game never calls it.

    void setUpCartoonMap();
    void setUpCartoonCatalugue();

    // Its steps of the save cycle beyond those of every story store
    void upgradeTables() override { updateTable(); }

private:
    CartoonManager() : StoryStore(SubCartoonData::storage(), CommitTarget::Permanent) {}

    void loadDefinitions() override { setUpCartoonMap(); }
    StoryPage* createPage(const engine::Table&) const override { return SubCartoonData::create(); }
    void buildChapters() override { setUpCartoonCatalugue(); }

    std::vector<engine::RefPtr<MainCartoonData>> chapters_;
};
