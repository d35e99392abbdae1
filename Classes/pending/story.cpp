/*
 * Lets the game pass its story scenes without playing them. The black text screen removes itself
 * and reports back, the story viewer shows a notice and then runs its close action, and the two
 * shared managers find and store nothing.
 */
#include "Layer/story/DramaContentLayer.h"
#include "Layer/common/NotAvailable.h"
#include "Layer/story/BlackTextLayer.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "map/objects/DramaObject.h"

BlackTextLayer* BlackTextLayer::create(std::function<void(bool)> callback, const std::string&, const std::string&, bool,
                                       bool, float) {
    auto* layer = engine::make<BlackTextLayer>();
    // Waits for the scheduler instead of finishing inside create(), so the caller can first add
    // the returned layer to its parent.
    layer->scheduleOnce(0, [layer, callback] {
        // Leaves the parent before the callback, so whatever the callback opens does not share the
        // scene with this layer.
        layer->removeFromParent();
        if (callback) callback(true);
    });
    return layer;
}

DramaManager* DramaManager::getInstance() {
    static DramaManager instance;
    return &instance;
}

void DramaManager::initTable() {}
void DramaManager::commitDataToDB() {}
void DramaManager::updateTable() {}
void DramaManager::setUpFromDB(bool) {}
// Null for any id; callers must test it before placing or triggering the object.
DramaObject* DramaManager::getDramaObjectWithID(int) const { return nullptr; }
void DramaManager::saveTemp() {}
SubDramaData* DramaManager::getDramaDataWithID(int) const { return nullptr; }

CartoonManager* CartoonManager::getInstance() {
    static CartoonManager instance;
    return &instance;
}

void CartoonManager::initTable() {}
void CartoonManager::updateTable() {}
void CartoonManager::setUpFromDB(bool) {}
void CartoonManager::commitDataToDB() {}

void DramaObject::trigger() {}

DramaContentLayer* DramaContentLayer::create(const std::string&, const std::string&) {
    auto* viewer = engine::make<DramaContentLayer>();
    showNotAvailable(viewer, [viewer] {
        // closeCallback_ is read when the notice closes, not now, so the caller can set it after
        // create() returns.
        if (viewer->closeCallback_) viewer->closeCallback_();
    });
    return viewer;
}
void DramaContentLayer::setFlight(engine::Vec2, engine::Vec2) {}
void DramaManager::collectDramaWithID(int) {}
