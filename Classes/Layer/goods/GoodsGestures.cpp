/*
 * Makes the two markers for choosing and dragging goods, both in front on the given screen and
 * both returned to the caller.
 */
#include "Layer/goods/GoodsGestures.h"

#include "engine/actions/Actions.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFrontZ = 999;

}  // namespace

Node* selectionMark(Node* screen, Vec2 point) {
    return place(screen, playingSkeleton("fx_itemlist_itemselect", "equipmentchange"), point, kFrontZ);
}

Node* slotArrow(Node* screen, Vec2 point) {
    constexpr Vec2 kSwing{0, 10};
    Node* arrow = place(screen, sprite("ui_icon_equipment_pointarrow.png"), point, kFrontZ);
    // The targets are absolute: the arrow swings between 10 above and 10 below the point.
    arrow->runAction(
        act::repeatForever(act::sequence({act::moveTo(0.25f, point + kSwing), act::moveTo(0.25f, point - kSwing)})));
    return arrow;
}
