#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

/// The column of floor numbers and dots beside the monster encyclopedia. It hangs below its origin, the centre of its
/// caption. Each marker's tag is the row that it points to.
class FloorMarkers : public engine::Node {
public:
    /// A zone is its title, twelve ordinary monsters and a boss.
    static constexpr int kRowsPerZone = 14, kFloorsPerZone = 20, kZones = 5;

    static FloorMarkers* create(int rowCount) { return engine::make<FloorMarkers>(rowCount); }
    explicit FloorMarkers(int rowCount);

    /// Stands the column with the middle of its left edge on that point.
    void alignLeft(engine::Vec2 point);
    const std::vector<engine::Node*>& getMarkers() const { return markers_; }
    std::optional<int> getHighlightedRow() const { return highlightedRow_; }

    /// Highlights the first marker of that row, if it has one.
    void highlightRow(int row);
    /// Highlights the marker; false when its row has the highlight already.
    bool floorNumNeedUpdate(engine::Node* marker);

private:
    void append(engine::Node* marker, int row);
    bool isNumberRow(int row) const { return row % kRowsPerZone == 0 || row == lastRow_; }

    int lastRow_;
    engine::Node* caption_;
    std::vector<engine::Node*> markers_;
    std::optional<int> highlightedRow_;
};
