/*
 * Sizes a layer to the window as it stands at construction, and makes each exit ask the director
 * to release undrawn pictures.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchor(true);
    setAnchorPoint(anchor::kCentre);
    Node::setContentSize(windowSize());
}

void Layer::onExit() {
    Node::onExit();
    Director::getInstance()->releasePicturesOfClosedScreens();
}

Scene* Scene::with(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

}  // namespace engine
