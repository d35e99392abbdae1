#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/TwinTable.h"

/// What a story page and a comic episode have in common: it is found once, and new until read in the archive.
class StoryPage : public engine::Ref {
public:
    void setID(int value) { id = value; }                 ///< The game never calls it.
    void setCollected(bool value) { collected = value; }  ///< The game never calls it.
    void setIsNew(bool value) { isNew = value; }          ///< The game never calls it.

    std::string createSQL(bool temp) const { return table().createSql(temp); }  ///< The game never calls it.
    std::string insertSQL(bool temp) const;
    std::string updateSQL(bool temp) const;

    int id = 0;
    bool collected = false;
    bool isNew = false;

    /// The columns that every such table begins with, and `more`.
    static sql::Columns columnsWith(const sql::Columns& more);

protected:
    virtual const sql::TwinTable& table() const = 0;
    /// All but the id.
    virtual sql::Fields fields() const;
};

/// A chapter of the archive.
class StoryChapter : public engine::Ref {
public:
    /// No page has been found.
    bool isUnknown() const;
    bool isCollectedAllSubs() const;
    bool isNew() const;

    std::string title;
    std::vector<engine::RefPtr<StoryPage>> pages;
};
