#pragma once

#include <vector>

#include "foundation/Answers.h"
#include "managers/story/DramaData.h"
#include "managers/story/StoryStore.h"

class DramaObject;

/// The story pages and which of them have been found. Commits always go to the run copy, which a return to town alive
/// makes permanent.
class DramaManager : public StoryStore {
public:
    static DramaManager* getInstance();

    /// Null for an id that names no page.
    SubDramaData* getDramaDataWithID(int id) const { return static_cast<SubDramaData*>(findPage(id)); }
    /// A new floor node, also for an id that names no page.
    DramaObject* getDramaObjectWithID(int id) const;
    const std::vector<engine::RefPtr<MainDramaData>>& getChapters() const { return chapters_; }
    /// The achievements of the chapters that are complete.
    std::vector<int> getEarnedAchievements() const;

    void collectDramaWithID(int id);
    void readDramaWithID(int id) { markRead(id); }
    void queueDramaDataToUpdate(SubDramaData* page) { queue(page); }  ///< The game never calls it.

    void setUpDramaMap();
    void setUpDramaCatalugue();

    // Its steps of the save cycle beyond those of every story store
    // The start-up's transaction around each manager's step, and the return home's, answer for these.
    void upgradeTables() override { notActedOn(updateTable(), "transaction"); }
    void carryHome(TOLM_MODE) override { notActedOn(saveTemp(), "transaction"); }

private:
    DramaManager() : StoryStore(SubDramaData::storage(), CommitTarget::RunCopy) {}

    void loadDefinitions() override { setUpDramaMap(); }
    StoryPage* createPage(const engine::Table& values) const override { return SubDramaData::create(values); }
    void buildChapters() override { setUpDramaCatalugue(); }

    std::vector<engine::RefPtr<MainDramaData>> chapters_;
};
