#include "managers/run/FloorView.h"

#include <algorithm>

namespace {

FloorView silent;
FloorView* current = &silent;

}  // namespace

std::vector<MiniMap*> FloorView::miniMaps() const {
    std::vector<MiniMap*> maps{miniMap(), atlasMap()};
    std::erase(maps, nullptr);
    return maps;
}

FloorView& floorView() { return *current; }

void showFloorView(FloorView* view) { current = view ? view : &silent; }
