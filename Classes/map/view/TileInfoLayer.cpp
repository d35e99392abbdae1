/*
 * Fills a dimmed panel with key labels on the left and value labels on the right, row by row from
 * the top.
 */
#include "map/view/TileInfoLayer.h"

#include <algorithm>

#include "widgets/Builders.h"

using namespace engine;

TileInfoLayer* TileInfoLayer::create() {
    auto* panel = make<TileInfoLayer>();
    panel->addChild(dimmer(170));
    // Swallowed, or the closing tap would open the next cell's panel.
    swallowTouches(panel)->ended = [panel](const Touch&) { panel->removeFromParent(); };
    return panel;
}

void TileInfoLayer::setTileInfo(const Rows& rows) {
    float y = heightOf(this);
    for (const auto& [key, value] : rows) {
        const Label* left = place(this, systemLabel(key, 20), {0, y}, anchor::kTopLeft);
        const Label* right = place(this, systemLabel(value, 20), {widthOf(this), y}, anchor::kTopRight);
        // The taller label sets the step, so a two-line value pushes the next row below both.
        y -= std::max(heightOf(left), heightOf(right)) + 5;
    }
}
