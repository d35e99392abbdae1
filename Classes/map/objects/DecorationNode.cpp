/*
 * Builds the furniture and carpets of secret rooms and plays what happens when they are touched.
 * The type picks the builder: carpets are plain pictures, furniture gets a skeleton, and a bed or
 * desk may also get a story page. trigger() then either opens the page or plays a reaction, and
 * both ways end by running the caller's callback and triggering the related cells. Without a
 * skeleton, as with carpets and unknown types, it goes straight to that end.
 */
#include "map/objects/DecorationNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/Screens.h"
#include "foundation/SharedConstants.h"
#include "managers/run/GameLogic.h"
#include "managers/story/DramaManager.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

struct Furniture {
    int type;
    Size cells;
    Vec2 anchor;
    bool canRepeat;
};

constexpr Furniture kFurniture[] = {
    {DecorationNode::kFireplace, {2, 1}, {0.5, 0.25}, true},
    {DecorationNode::kBookrack, {1, 1}, {0.5, 0.25}, true},
    {DecorationNode::kBed, {2, 1}, {0.5, 0}, true},
    {DecorationNode::kDesk, {2, 1}, {0.5, 0}, false},
    {DecorationNode::kEventBookrack, {1, 1}, {0.5, 0.25}, true},
};

constexpr int kFurnitureZOrder = 20;
constexpr int kCarpetZOrder = 1;
constexpr int kFirstPageId = 110001;
/// In rooms of this category the page lies on the bed; in all others on the desk.
constexpr int kPageOnBedCategory = 2;

// Lets the hero go on. It runs through the page's screen, or directly when there is no page to
// show.
void releaseReader() {
    if (Hero* hero = GameLogic::getInstance()->getHero()) hero->exitWaiting();
    floorView().fightEnded();
}

}  // namespace

DecorationNode* DecorationNode::create(int mapNumber, int type, int backRoomCategory, int dramaID) {
    return makeWithInit<DecorationNode>(mapNumber, type, backRoomCategory, dramaID);
}

bool DecorationNode::init(int mapNumber, int type, int backRoomCategory, int dramaID) {
    type_ = type;
    backRoomCategory_ = backRoomCategory;
    // The range works because the ids are ordered: furniture up to 100004 lies below it and the
    // event bookrack, 400001, above.
    type >= kCarpet&& type <= kEventCarpet ? buildCarpet(mapNumber) : buildFurniture(mapNumber, dramaID);
    return true;
}

void DecorationNode::buildCarpet(int mapNumber) {
    std::string name = decorationImageName(DecorationType{type_}, mapNumber);
    if (type_ == kEventCarpet) {
        // The second weave needs both the config's 1 and a map other than the first.
        const bool secondWeave =
            MapManager::getInstance()->getMapConfig().eventBackRoomAndCarpet == 1 && mapNumber != 1;
        name = secondWeave ? "event_backroom_carpet1_2" : "event_backroom_carpet1_1";
    }
    place(this, sprite(name + ".png"), {}, anchor::kLeft);
    setZOrder(kCarpetZOrder);
}

void DecorationNode::buildFurniture(int mapNumber, int dramaID) {
    // The search leaves skeleton_ null for an unknown type, which the methods below check before
    // animating.
    const Furniture* piece = std::ranges::find(kFurniture, type_, &Furniture::type);
    if (piece == std::end(kFurniture)) return;
    canRepeat_ = piece->canRepeat;
    // Set before the anchor, because setAnchor() places the node at once and uses this size.
    occupySize_ = piece->cells;
    setAnchor(piece->anchor);
    setZOrder(kFurnitureZOrder);

    // One piece per room qualifies: with category 2 the bed, with any other the desk. The other
    // pieces keep a page id of 0.
    const bool takesPage = type_ == (backRoomCategory_ == kPageOnBedCategory ? kBed : kDesk);
    const std::string stem = type_ == kEventBookrack ? "event_backroom_bookrack1_1"
                                                     : decorationImageName(DecorationType{type_}, backRoomCategory_);
    skeleton_ = place(this, loopingSkeleton(stem, takesPage ? "idle2" : "idle"), {});
    if (type_ == kFireplace) skeleton_->setSkin(fmt::format("map{}", mapNumber));
    if (takesPage) setDramaID(dramaID);
}

void DecorationNode::setVec(Vec2 coord) {
    coordinate = coord;
    // The size and the anchor both enter the position, so their setters come back here with the
    // kept cell.
    setPosition(positionOnCells(coord, occupySize_, cellAnchor_));
}

void DecorationNode::setOccupySize(Size cells) {
    occupySize_ = cells;
    setVec(coordinate);
}

void DecorationNode::setAnchor(Vec2 anchor) {
    cellAnchor_ = anchor;
    setVec(coordinate);
}

void DecorationNode::setTriggered(bool triggered) {
    // The flag is stored first, even if nothing is animated. An unchanged flag returns early, so
    // the clip does not start over.
    if (std::exchange(triggered_, triggered) == triggered || !skeleton_ || canRepeat_) return;
    skeleton_->setAnimation(0, triggered ? "idle2" : "idle", true);
}

bool DecorationNode::holdsPage() const { return dramaID_ >= kFirstPageId; }

Vec2 DecorationNode::pagePosition() const {
    if (type_ == kDesk) return {0, 70};
    if (type_ != kBed) return {};
    // The height depends on the room's bed: 80 in category 5, 70 in category 6 and 50 in the
    // others.
    return {35, backRoomCategory_ == 5 ? 80 : backRoomCategory_ == 6 ? 70 : 50};
}

void DecorationNode::setDramaID(int dramaID) {
    // The id is kept even if no paper is laid, so trigger() still opens the story of a page
    // collected earlier.
    dramaID_ = dramaID;
    if (!holdsPage()) return;
    const SubDramaData* page = DramaManager::getInstance()->getDramaDataWithID(dramaID);
    if (!page || page->collected) return;
    // A repeated call replaces the paper, so two never lie on top of each other.
    discard(storyPaper_);
    storyPaper_ = place(this, loopingSkeleton("fx_map_storypaper", "idle"), pagePosition());
}

void DecorationNode::trigger(std::function<void()> done) {
    // Repeatable pieces react each time; a desk stops here once it has been triggered.
    if (triggered_ && !canRepeat_) return;
    const auto finish = [this, done = std::move(done)] {
        if (done) done();
        cleanUpRelated();
    };
    if (!skeleton_) return finish();
    if (holdsPage()) {
        triggered_ = true;
        showDrama();
        // Follows as soon as showDrama() returns; the hero is released separately, by the callback
        // given to the page's screen.
        return finish();
    }

    react("trigger");
    skeleton_->setCompleteListener([this, finish](const ClipEvent& event) {
        // The idle clip loops on track 0 and completes again and again, so only the end of track 1
        // counts as the end of the reaction.
        if (event.track != 1) return;
        if (!canRepeat_) triggered_ = true;
        // A repeatable piece returns to its first look, and a used one stays in "idle2".
        skeleton_->setAnimation(0, canRepeat_ ? "idle" : "idle2", true);
        finish();
    });
}

void DecorationNode::showDrama() {
    if (storyPaper_) storyPaper_->setVisible(false);
    const SubDramaData* page = DramaManager::getInstance()->getDramaDataWithID(dramaID_);
    // No screen opens in this case, so nothing else would release the hero.
    if (!page) return releaseReader();

    present(screens().makeStoryPage(page->title, page->content, convertToWorldSpace(pagePosition()), windowCentre(),
                                    releaseReader));
    DramaManager::getInstance()->collectDramaWithID(page->id);
}

void DecorationNode::cleanUpRelated() {
    // The manager triggers each linked cell; with an empty list nothing happens.
    for (const Vec2 coord : relatedCoordinates) MapManager::getInstance()->triggerTile(coord, true);
}
