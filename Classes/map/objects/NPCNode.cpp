/*
 * Gives an NPC its picture, place and idle behaviour from nothing but its id and cell. The id is
 * looked up in a table of ranges, whose row supplies the kind, the files and the layout; the
 * skeleton is then loaded and adjusted for its kind. From there the complete listener keeps the
 * NPC moving: when a clip ends, the track it ran on decides what plays next. Later calls for
 * placing, facing and reacting work on the stored layout and skeleton, and those that need a
 * skeleton do nothing without one.
 */
#include "map/objects/NPCNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/XqUtils.h"
#include "managers/shops/TolmShopManager.h"
#include "map/model/MapManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using Kind = NPCNode::Kind;

// Separate tracks let a reaction or highlight play without ending the idle, and tell the complete
// listener which of them has finished.
enum Track { kIdleTrack, kReactionTrack, kHighlightTrack };

// One row for an inclusive range of ids. A missing stem means that stemOf works the name out or
// that there is no picture, and a missing idle leaves the idle track empty at first.
struct Look {
    int firstId;
    int lastId;
    Kind kind;
    const char* stem = nullptr;  ///< none where it depends on more than the kind
    const char* idle = nullptr;
    Size cells = {};
    Vec2 anchor = {};
    Vec2 offset = {};
};

// The first row that contains the id wins, so the ranges must not overlap. Id 8000 gets the desk
// with its idle, while 8001 to 8499 get the same files with no idle and no covered cells.
constexpr Look kLooks[] = {
    {6001, 6999, Kind::Merchant, "holeshop_man", "idle", {2, 1}, {0.5, 0.3}},
    {7000, 7999, Kind::GoldenTouch, "map_angellight", "idle", {1, 1}, {0.5, 0.1}},
    {8000, 8000, Kind::Enchantment, "map_magicdesk", "idle1", {1, 1}, {0.5, 0.4}},
    {8001, 8499, Kind::Enchantment, "map_magicdesk"},
    {8500, 8999, Kind::Explorer, "role_npc_mysterious_explorer", "begin", {1, 1}, {0.5, 0.4}},
    {9000, 9099, Kind::Smithy, "dreamtolm_smithy", "idle", {1, 1}, {0.5, 0.25}},
    {9100, 9199, Kind::FishPond, nullptr, "idle_1", {1, 1}, {0.5, 0.5}},
    {9200, 9299, Kind::RebirthPool, "map_rebirthPool", "idle", {2, 1}, {0.5, 0.3}},
    {9300, 9399, Kind::Relic, "map_relic", "idle", {2, 1}, {0.5, 0.3}},
    {9400, 9499, Kind::TavernGuest},
    {9500, 109999, Kind::TavernKeeper, "pub-BOSS", "idle3", {6, 3}, {0.18, -0.6}, {10, 0}},
    {kEventIDBase + 1, kLastEventID, Kind::Event, nullptr, "event_idle1", {1, 1}, {0.5, 0.5}, {0, 20}},
};

/// Each world has its own ponds, one for every twenty floors.
std::string fishPondStem() {
    const GameController* game = GameController::getInstance();
    const int difficulty = game->getChooseDifficulty(game->getChooseTolmMode());
    // Two neighbouring difficulties share a world: 1 and 2 give 1, 3 and 4 give 2. Subtracting one
    // from the floor before dividing keeps the last floor of a group with its own pond instead of
    // the next.
    return fmt::format("fishpond_{}_{}", (difficulty - 1) / 2 + 1, (game->getCurrentFloor() - 1) / kFloorsPerBoss + 1);
}

/// Empty for an NPC without a picture.
std::string stemOf(const Look& look, int id) {
    if (look.kind == Kind::FishPond) return fishPondStem();
    if (look.kind == Kind::Event) return MapManager::getInstance()->getEventTable()[id]["object"].asString();
    return look.stem ? look.stem : "";
}

int percentRoll() { return XqUtils::getRandomInt(0, 99); }

}  // namespace

NPCNode* NPCNode::create(int id, Vec2 coord) { return makeWithInit<NPCNode>(id, coord); }

bool NPCNode::init(int id, Vec2 coord) {
    const Look* look =
        std::ranges::find_if(kLooks, [id](const Look& row) { return id >= row.firstId && id <= row.lastId; });
    // An unknown id fails before any field is changed.
    if (look == std::end(kLooks)) return false;
    npcId = id;
    kind = look->kind;
    occupySize = look->cells;
    anchor = look->anchor;
    offset = look->offset;
    // The position is computed from the cells, anchor and offset, so these must be set before this
    // call.
    setVec(coord);

    const std::string stem = stemOf(*look, id);
    // An NPC without a picture still counts as created, which is why the later methods check
    // skeleton_.
    if (stem.empty()) return true;
    jsonFile = stem + ".json";
    atlasFile = stem + ".atlas";
    textureFile = stem + ".pvr.ccz";
    skeleton_ = place(this, Skeleton::create(jsonFile, atlasFile), {});
    // The enchantment desk plays its idle once, because continueIdling picks a new clip after each
    // end.
    if (look->idle) skeleton_->setAnimation(kIdleTrack, look->idle, kind != Kind::Enchantment);
    skeleton_->setCompleteListener([this](const ClipEvent& event) { continueIdling(event.track); });
    finishLook();
    return true;
}

void NPCNode::finishLook() {
    switch (kind) {
        case Kind::Merchant:
            // The picture is drawn facing right, so setDirection leaves it unmirrored for Right
            // and flips it for Left.
            baseDirection = direction = Direction::Right;
            place(this, Skeleton::create("holeshop_desk.json", "holeshop_man.atlas"), {0, -35})
                ->setAnimation(kIdleTrack, "idle", true);
            TolmShopManager::getInstance()->initData(npcId);
            break;
        case Kind::Explorer: skeleton_->setScale(0.75f); break;
        // This clip plays once on the reaction track, over the idle; its end makes continueIdling
        // roll for the next one, which keeps the chain going.
        case Kind::TavernKeeper: skeleton_->setAnimation(kReactionTrack, "idle", false); break;
        case Kind::Event:
            // Skeletons with this skin are the town's people, who are drawn larger than the dungeon's.
            if (skeleton_->setSkin("normal")) setScale(0.65f);
            break;
        default: break;
    }
}

// Chooses the follow-up to a finished clip. Some choices go by kind and others by one exact npcId,
// so two NPCs of the same kind can behave differently here.
void NPCNode::continueIdling(int finishedTrack) {
    if (finishedTrack == kIdleTrack) {
        constexpr const char* kExplorerIdles[] = {"idle2", "idle3", "begin", "idle1"};
        if (npcId == NpcId::kEnchantment)
            skeleton_->setAnimation(kIdleTrack, percentRoll() < 30 ? "idle2" : "idle1", false);
        // The roll runs from 0 to 99, so dividing by 25 gives an index from 0 to 3: four equal
        // chances that stay inside the array.
        if (npcId == NpcId::kExplorer) skeleton_->setAnimation(kIdleTrack, kExplorerIdles[percentRoll() / 25], false);
    } else if (finishedTrack == kReactionTrack) {
        if (kind == Kind::Merchant || npcId == NpcId::kSmithy) skeleton_->setAnimation(kIdleTrack, "idle", true);
        if (kind == Kind::GoldenTouch) skeleton_->setAnimation(kHighlightTrack, "end", false);
        if (kind == Kind::Event) skeleton_->setAnimation(kIdleTrack, "event_idle1", true);
        // Rolls 0 to 19 pick "idle2", one time in five. Each clip plays once, so its end comes
        // back here.
        if (npcId == NpcId::kTavernKeeper)
            skeleton_->setAnimation(kReactionTrack, percentRoll() < 20 ? "idle2" : "idle", false);
    }
}

void NPCNode::setVec(Vec2 coord) {
    coordinate = coord;
    // The offset is subtracted, so the tavern keeper's {10, 0} moves the picture ten units to the
    // left.
    setPosition(positionOnCells(coord, occupySize, anchor) - offset);
}

void NPCNode::setOccupySize(Size cells) {
    occupySize = cells;
    setVec(coordinate);
}

void NPCNode::setAnchor(Vec2 point) {
    anchor = point;
    setVec(coordinate);
}

void NPCNode::setDirection(Direction facing) {
    if (facing == Direction::None) return;
    direction = facing;
    if (!skeleton_) return;
    const float mirror = facing == baseDirection ? 1 : -1;
    // Left and right mirror the width, other directions the height; the axis that is not touched
    // keeps its earlier scale.
    facing == Direction::Right || facing == Direction::Left ? skeleton_->setScaleX(mirror)
                                                            : skeleton_->setScaleY(mirror);
}

void NPCNode::setDalogueNPCDirection(bool facingRight) {
    if (skeleton_) skeleton_->setScaleX(facingRight ? 1 : -1);
}

void NPCNode::setTriggered(bool used) {
    // Reacts just on the change from unused to used. Since trigger sets the flag directly, a later
    // setTriggered(true) plays nothing.
    if (std::exchange(triggered, used) != used && used) react("trigger");
}

void NPCNode::actEventTrigger(std::function<void()> done) {
    if (!skeleton_) return;
    // Clears the idle as well, so that the event clip is not blended with it. The listener set
    // below replaces the one from init, so continueIdling is no longer called.
    skeleton_->clearTracks();
    skeleton_->setAnimation(kReactionTrack, "event_trigger", false);
    skeleton_->setCompleteListener([this, done = std::move(done)](const ClipEvent& event) {
        // The idle loops on the same track, and its rounds must not report the reaction again.
        if (event.clip != "event_trigger") return;
        skeleton_->setAnimation(kReactionTrack, "idle1", true);
        if (done) done();
    });
}

void NPCNode::beginFishPondAnim() { react("idle_1", true); }

void NPCNode::stopFishPondAnim() { react("trigger", true); }

void NPCNode::beginDraggingAnim() {
    // The highlight has its own track, so the idle continues beneath it.
    if (skeleton_) skeleton_->setAnimation(kHighlightTrack, "touchable", true);
}

void NPCNode::stopDraggingAnim() {
    if (skeleton_) skeleton_->setAnimation(kHighlightTrack, "touchable_end", true);
}
