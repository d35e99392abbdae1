/*
 * Builds a piece of tavern furniture as an empty holder at the centre of the cells it covers, with
 * the pictures as its children, so that the caller can add and sort one node.
 */
#include "map/objects/TavernFurniture.h"

#include <algorithm>

#include "map/objects/FloorFigure.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Ground pieces sort far below standing ones, whatever their cell.
constexpr int kGroundZ = 11, kStandingZ = 99000;

struct Furniture {
    OccupyType occupant;
    const char* skeleton;
    const char* clip;
    int cells;  ///< along each side
    Vec2 offset;
    int zOrder;
};

constexpr Furniture kFurniture[] = {
    {OccupyType::TavernLamp, "pub-lamp", "animation", 1, {}, kStandingZ},
    {OccupyType::TavernTable, "pub-tableandstool", "idle", 2, {0, -10}, kStandingZ},
    {OccupyType::TavernBarrel, "pub-tonneau", "animation", 2, {0, -50}, kGroundZ},
    {OccupyType::TavernPiano, "pub-piano", "animation", 2, {-95, -50}, kGroundZ},
};

struct Stool {
    Vec2 position;
    const char* clip;
    int zOrder;
};

// Positions are relative to the table's holder. The stool at {0, -56} has the highest z-order and
// is drawn over the other three.
constexpr Stool kStools[] = {
    {{-76, -26}, "cemian", -1}, {{76, -26}, "cemian", -1}, {{0, -56}, "zhengmian", 10}, {{0, 56}, "zhengmian", -1}};

Node* holderAt(Vec2 position, int zOrder) {
    Node* holder = Node::create();
    holder->setPosition(position);
    holder->setZOrder(zOrder);
    return holder;
}

}  // namespace

Node* makeTavernFurniture(OccupyType occupant, Vec2 cell, Size cellSize) {
    if (occupant == OccupyType::TavernCarpet) {
        Node* carpet = holderAt(positionOnCells(cell, {1, 1}, anchor::kCentre), kGroundZ);
        // The holder sits in the middle of the cell, so the picture goes back by half a cell to
        // start at its bottom left corner: {-40, -40} for a cell of 80 by 80.
        place(carpet, sprite("pub-carpet.png"), -cellSize.centre(), anchor::kBottomLeft);
        return carpet;
    }
    const Furniture* piece = std::find_if(std::begin(kFurniture), std::end(kFurniture),
                                          [occupant](const Furniture& row) { return row.occupant == occupant; });
    if (piece == std::end(kFurniture)) return nullptr;

    // A piece two cells wide is centred on the corner where its four cells meet, not on the given
    // cell.
    const Size covered{piece->cells, piece->cells};
    Node* holder = holderAt(positionOnCells(cell, covered, anchor::kCentre), piece->zOrder);
    place(holder, loopingSkeleton(piece->skeleton, piece->clip), piece->offset);
    if (occupant == OccupyType::TavernTable) {
        for (const Stool& stool : kStools)
            place(holder, loopingSkeleton("pub-stool1", stool.clip), stool.position, stool.zOrder);
    }
    return holder;
}
