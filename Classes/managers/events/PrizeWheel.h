#pragma once

#include <optional>

#include "engine/core/Table.h"
#include "managers/events/TolmEventManager.h"

/// The prize wheel that a floor event can start. A fling draws one of its sectors, whose plot result is the prize once
/// the wheel has stopped on it; every spin, and a leave, ends with the table's closing trend.
class PrizeWheel {
public:
    static constexpr char kTable[] = "turnTableGame.plist";

    const engine::Table& table() const { return table_; }
    /// Draws the sector that the wheel is to stop on; its prize waits for `settle`.
    int spin();
    /// The drawn sector's prize, when the table gives it one, and the closing trend, for the event whose dialogue is
    /// open, in one commit. Before a spin, and after its settlement, nothing is given.
    [[nodiscard]] TolmEventManager::Outcome settle();

private:
    engine::Table table_ = engine::Table::load(kTable);
    std::optional<int> drawn_;
};
