#pragma once

#include <vector>

#include "managers/story/DramaData.h"

class DramaObject;

/// The story pages and which of them have been found.
class DramaManager {
public:
    static DramaManager* getInstance();

    void initTable();
    void updateTable();
    void setUpFromDB(bool fromRunCopy);
    void commitDataToDB();
    /// Copies the run's pages over the permanent ones.
    void saveTemp();

    /// Null for an id that names no page.
    SubDramaData* getDramaDataWithID(int id) const;
    void collectDramaWithID(int id);
    DramaObject* getDramaObjectWithID(int id) const;
    const std::vector<engine::RefPtr<MainDramaData>>& getChapters() const { return chapters_; }

private:
    std::vector<engine::RefPtr<MainDramaData>> chapters_;
};
