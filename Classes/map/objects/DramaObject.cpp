#include "map/objects/DramaObject.h"

#include "Layer/common/Builders.h"
#include "Layer/story/DramaContentLayer.h"
#include "managers/run/FloorView.h"
#include "managers/run/GameLogic.h"
#include "managers/story/DramaManager.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/hero/Hero.h"

using namespace engine;

namespace {

Vec2 windowPointOf(Vec2 cell) {
    const MapLayer* floor = floorView().mapLayer();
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
    if (!page) return;

    GameLogic* run = GameLogic::getInstance();
    const Vec2 heroCell = run->getHero() ? run->getHero()->getVec() : coordinate;
    present(DramaContentLayer::create(page->title, page->content))
        ->setFlight(windowPointOf(coordinate), windowPointOf(heroCell));

    const RefPtr<Node> keep = this;
    skeleton_->setVisible(false);
    run->removeDramaObject(this);
    removeFromParent();
    story->collectDramaWithID(page->id);
}
