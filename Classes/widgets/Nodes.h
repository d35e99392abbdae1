#pragma once

#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

// What every widget is built from: pictures, and placing them in their parents.

// Placing

template <class T>
T* place(engine::Node* parent, T* child, engine::Vec2 position, int zOrder = 0) {
    child->setPosition(position);
    parent->addChild(child, zOrder);
    return child;
}

template <class T>
T* place(engine::Node* parent, T* child, engine::Vec2 position, engine::Vec2 anchor, int zOrder = 0) {
    child->setAnchorPoint(anchor);
    return place(parent, child, position, zOrder);
}

/// In the middle of the parent's content.
template <class T>
T* placeCentred(engine::Node* parent, T* child, int zOrder = 0) {
    return place(parent, child, parent->getContentSize().centre(), zOrder);
}

template <class T>
T* scaled(T* node, float scale) {
    node->setScale(scale);
    return node;
}

template <class T>
T* named(T* node, std::string name) {
    node->setName(std::move(name));
    return node;
}

template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

/// Removes a node, if there is one, and forgets it.
template <class Pointer>
void discard(Pointer& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

// Pictures

/// A frame of a loaded sheet or else an image file. Never null.
engine::Sprite* sprite(const std::string& picture);
