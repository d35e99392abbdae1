#pragma once

#include <optional>

#include "map/objects/FloorFigure.h"

class SubDramaData;

/// A story page lying on a floor.
class DramaObject : public FloorFigure {
public:
    /// Without a page it just lies there.
    static DramaObject* create(const SubDramaData* page) { return engine::make<DramaObject>(page); }
    explicit DramaObject(const SubDramaData* page);

    void setData(const SubDramaData* page);
    /// Opens the page, collects it and leaves the floor.
    void trigger();

    engine::Vec2 coordinate;  ///< Its cell on the floor.

private:
    /// The records are replaced whenever the progress is read.
    std::optional<int> pageId_;
};
