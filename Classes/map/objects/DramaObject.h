#pragma once

#include <optional>

#include "engine/scene/Node.h"

class SubDramaData;

/// A story page lying on a floor.
class DramaObject : public engine::Node {
public:
    /// Without a page it just lies there.
    static DramaObject* create(const SubDramaData* page) { return engine::make<DramaObject>(page); }
    explicit DramaObject(const SubDramaData* page);

    void setData(const SubDramaData* page);
    /// Opens the page, collects it and leaves the floor.
    void trigger();

    // A hidden page does not animate.
    void setVisible(bool visible) override;
    void onEnter() override;

    engine::Vec2 coordinate;  ///< Its cell on the floor.

private:
    /// The records are replaced whenever the progress is read.
    std::optional<int> pageId_;
    engine::Node* paper_;
};
