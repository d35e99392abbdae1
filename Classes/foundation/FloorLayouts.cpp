/*
 * Hands out the hand-drawn floors: a constant drawing is turned into a layout, single rows are
 * exchanged to suit the mode, difficulty, floor or style, and ids and links are attached from
 * constant tables. A layout owns only its list of rows; the texts, ids and links are views of
 * constants, so copies stay valid. The drawings run from the top down, but the tables and lookups
 * count y from the bottom and both coordinates from 0. Adding a row or column to a drawing can
 * therefore shift cells that the tables name.
 */
#include "foundation/FloorLayouts.h"

#include <algorithm>

#include "foundation/FloorNumbers.h"

namespace {

// clang-format off
constexpr std::string_view kBossRoom[] = {
    "----------xxxxxxxxxx",
    "----------xL......Lx",
    "----------x.S..T.S.x",
    "xxxxxxxxxxxS.S..S.Sx",
    "x.................Ox",
    "xI......b.....B....x",
    "xxxxxxxxxxxS.S..S.Sx",
    "----------x.S..T.S.x",
    "----------xL......Lx",
    "----------xxxxxxxxxx",
};

constexpr std::string_view kBossHall[] = {
    "-----------------------------------xxxxxxxxxx",
    "-----------------------------------xL......Lx",
    "-----------------------------------xSS..T.SSx",
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxS.S..S.Sx",
    "x.........L........mb.......L..............px",
    "xI........mb.......L........mb.....u...B....x",
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxS.S..S.Sx",
    "-----------------------------------xSS..T.SSx",
    "-----------------------------------xL......Lx",
    "-----------------------------------xxxxxxxxxx",
};

constexpr std::string_view kMerchantRoom[] = {
    "---xxxxxxxx",
    "---xL....Lx",
    "xxxx..N...xxxx",
    "xI..........Ox",
    "x............x",
    "xxxx..Q...xxxx",
    "---xL....Lx",
    "---xxxxxxxx",
};

constexpr std::string_view kTavern[] = {
    "--------------",
    "-xxxxxxxxxxxx-",
    "-xnntthrttqqx-",
    "-xlnttrrttoqx-",
    "-xj.tt.....jx-",
    "-x......UU..x-",
    "-xg.....kU..x-",
    "-x..UU......x-",
    "-x..kU......x-",
    "-xjv.......jx-",
    "-xxxxxI.xxxxx-",
    "-----xwXx-----",
};

constexpr std::string_view kBackRoom[] = {
    "xxxxWxxxx",
    "xLDH.DTLx",
    "x.e.....x",
    "xPT.O.T.x",
    "x....d..x",
    "xLDH.DHLx",
    "xxxxxxxxx",
};

constexpr std::string_view kEventBackRoom[] = {
    "xxWxx",
    "xT.ax",
    "xfc.x",
    "x...x",
    "xxxxx",
};
// clang-format on

/// A variant of a layout differs from it in single rows, counted from 1 at the top.
struct RowChange {
    // Must lie between 1 and the number of rows, since `with` uses it as an index without a check.
    int row;
    std::string_view cells;
};

constexpr RowChange kBossRoomWithY{5, "x...Y.............Ox"};
constexpr RowChange kBossRoomWithS{7, "xxxxxxxxxxxSSS..SSSx"};
constexpr RowChange kBossRoomWithP{5, "x.................px"};
constexpr RowChange kBossHallWithY{5, "x...Y.....L........mb.......L..............px"};
constexpr RowChange kMerchantRoomWithY{6, "xxxx...Y..xxxx"};
constexpr RowChange kBackRoomWithoutE{3, "x.......x"};
constexpr RowChange kBackRoomWithDAtBed{5, "x..d....x"};

// Each cell must hit an "m" of the hall: y 4 of its ten rows is the sixth from the top, where
// column 10 holds one.
constexpr FloorLayout::Placed kHallMonsters[] = {{{10, 4}, 1058}, {{19, 5}, 1059}, {{28, 4}, 1060}};
constexpr FloorLayout::Placed kBackRoomObjects[] = {
    {{2, 5}, 100001}, {{5, 5}, 100002}, {{2, 1}, 100003}, {{5, 1}, 100004},
    {{1, 3}, 200001}, {{6, 5}, 2001},   {{2, 3}, 2004},   {{6, 3}, 2006},
};
// Differs from the table above only at cell (6, 3), with 2004 in place of 2006.
constexpr FloorLayout::Placed kDreamBackRoomObjects[] = {
    {{2, 5}, 100001}, {{5, 5}, 100002}, {{2, 1}, 100003}, {{5, 1}, 100004},
    {{1, 3}, 200001}, {{6, 5}, 2001},   {{2, 3}, 2004},   {{6, 3}, 2004},
};
constexpr FloorLayout::Placed kEventBackRoomObjects[] = {{{1, 2}, 300001}, {{1, 3}, 2004}, {{3, 3}, 400001}};

// The first link joins the "e" at (2, 4) to the "D" above it, the second the "D" at (5, 1) to the
// "d" above it.
constexpr FloorLayout::Link kFireplaceAndDeskLinks[] = {{{2, 4}, {2, 5}}, {{5, 1}, {5, 2}}};
// Fits only the drawing changed by `kBackRoomWithDAtBed`, which has its "d" at (3, 2) instead of
// (5, 2).
constexpr FloorLayout::Link kBedLink[] = {{{2, 1}, {3, 2}}};
constexpr FloorLayout::Link kDeskLink[] = {{{5, 1}, {5, 2}}};

constexpr std::pair<int, int> kPlacementChances[] = {{2001, 80}, {2002, 80}, {2003, 90}, {2004, 100}, {2007, 100}};

constexpr int kDeskBackRoomStyle = 7;

FloorLayout drawn(std::span<const std::string_view> rows) { return {{rows.begin(), rows.end()}}; }

// Works on its own copy, and returns it unchanged when the change is not wanted, so that calls can
// be nested. Row 5 is written to `rows[4]`.
FloorLayout with(FloorLayout layout, RowChange change, bool wanted = true) {
    if (wanted) layout.rows[change.row - 1] = change.cells;
    return layout;
}

}  // namespace

int FloorLayout::width() const {
    // The longest row decides. The check for no rows comes first because `max` needs at least one
    // element.
    return rows.empty() ? 0 : static_cast<int>(std::ranges::max(rows, {}, &std::string_view::size).size());
}

char FloorLayout::at(int x, int y) const {
    if (y < 0 || y >= height()) return 0;
    // Turns y over: in a floor of ten rows, y 0 reads `rows[9]`, the bottom one. The test above
    // keeps this index in range.
    const std::string_view row = rows[height() - 1 - y];
    return x >= 0 && x < std::ssize(row) ? row[x] : 0;
}

int FloorLayout::idAt(int x, int y) const {
    const auto placed = std::ranges::find(ids, Cell{x, y}, &Placed::cell);
    return placed == ids.end() ? 0 : placed->id;
}

// The answer points into the table behind `links`, not into the layout.
const FloorLayout::Cell* FloorLayout::linkedCell(int x, int y) const {
    for (const Link& link : links) {
        if (link.one == Cell{x, y}) return &link.other;
        if (link.other == Cell{x, y}) return &link.one;
    }
    return nullptr;
}

namespace floor_layouts {

FloorLayout boss(TOLM_MODE mode, int difficulty, int floorCode) {
    const bool dream = mode == TOLM_MODE_DREAM;
    // True for difficulties 1 and 2, but in the dream mode only for 1. There the hall takes the
    // place of the last boss room.
    const bool leadsToHall = difficulty < (dream ? TOLM_DIFFICULTY_NIGHTMARE : TOLM_DIFFICULTY_HELL);
    if (mode == TOLM_MODE_ENDLESS || (!leadsToHall && floorCode == kLastBossFloor)) {
        return with(drawn(kBossRoom), kBossRoomWithP);
    }
    // At difficulty 1 of the normal mode, floor 1004 gets the room with the changed row 7 and 1005
    // the hall. At difficulty 3, 1004 keeps the plain room and 1005 has already returned the room
    // with "p".
    if (leadsToHall && floorCode >= kLastBossFloor) {
        FloorLayout hall = with(drawn(kBossHall), kBossHallWithY, dream);
        hall.ids = kHallMonsters;
        return hall;
    }
    const FloorLayout room = with(drawn(kBossRoom), kBossRoomWithY, dream);
    // The two changes touch different rows, 5 and 7, so a dream floor can carry both.
    return with(room, kBossRoomWithS, leadsToHall && floorCode == kLastBossFloor - 1);
}

FloorLayout merchant(TOLM_MODE mode) { return with(drawn(kMerchantRoom), kMerchantRoomWithY, mode == TOLM_MODE_DREAM); }

FloorLayout tavern() { return drawn(kTavern); }

FloorLayout backRoom(TOLM_MODE mode, int difficulty, int style) {
    FloorLayout room = drawn(kBackRoom);
    room.ids = std::span(mode == TOLM_MODE_DREAM ? kDreamBackRoomObjects : kBackRoomObjects);
    room.links = kFireplaceAndDeskLinks;
    // Below this difficulty the style has no effect and both links stay.
    if (difficulty < TOLM_DIFFICULTY_HELL) return room;

    const bool atDesk = style == kDeskBackRoomStyle;
    room.links = atDesk ? kDeskLink : kBedLink;
    // The drawing has to change together with the links: the "e" goes with its link, and the "d"
    // stays at (5, 2) for style 7 but moves to (3, 2) for the others.
    return with(with(room, kBackRoomWithoutE), kBackRoomWithDAtBed, !atDesk);
}

FloorLayout eventBackRoom() {
    FloorLayout room = drawn(kEventBackRoom);
    room.ids = kEventBackRoomObjects;
    return room;
}

int placementChance(int id) {
    for (const auto& [listed, chance] : kPlacementChances) {
        if (listed == id) return chance;
    }
    return 0;
}

}  // namespace floor_layouts
