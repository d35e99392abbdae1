/*
 * Gathers the minimap and the atlas map, leaving out null ones.
 */
#include "roles/FloorView.h"

#include <algorithm>

std::vector<MiniMap*> FloorView::miniMaps() const {
    std::vector<MiniMap*> maps{miniMap(), atlasMap()};
    std::erase(maps, nullptr);
    return maps;
}
