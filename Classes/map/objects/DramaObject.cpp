/*
 * Shows a story page lying on a floor and opens it once. The object keeps only the page's id and
 * looks the record up when triggered; then it presents the page, takes itself off the floor and
 * marks the page as collected.
 */
#include "map/objects/DramaObject.h"
#include "foundation/Screens.h"

#include "foundation/Screens.h"
#include "managers/run/GameLogic.h"
#include "managers/story/DramaManager.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

Vec2 windowPointOf(Vec2 cell) {
    const MapLayer* floor = floorView().mapLayer();
    // Adds the floor layer's offset to the cell's place on it; without a layer the offset is zero.
    return (floor ? floor->getPosition() : Vec2{}) + MapManager::getInstance()->convertCoordToPosition(cell);
}

}  // namespace

DramaObject::DramaObject(const SubDramaData* page) {
    skeleton_ = place(this, loopingSkeleton(kStoryPaper, "idle"), {});
    setData(page);
}

void DramaObject::setData(const SubDramaData* page) { pageId_ = page ? std::optional(page->id) : std::nullopt; }

void DramaObject::trigger() {
    DramaManager* story = DramaManager::getInstance();
    const SubDramaData* page = pageId_ ? story->getDramaDataWithID(*pageId_) : nullptr;
    // Without an id or a record the paper stays where it is.
    if (!page) return;

    GameLogic* run = GameLogic::getInstance();
    // Without a hero the page's own cell serves for both points.
    const Vec2 heroCell = run->getHero() ? run->getHero()->getVec() : coordinate;
    present(
        screens().makeStoryPage(page->title, page->content, windowPointOf(coordinate), windowPointOf(heroCell), {}));

    // Holds a reference to the end of the method, since the two removals below may drop the last
    // others while members are still in use.
    const RefPtr<Node> keep = this;
    skeleton_->setVisible(false);
    run->removeDramaObject(this);
    removeFromParent();
    story->collectDramaWithID(page->id);
}
