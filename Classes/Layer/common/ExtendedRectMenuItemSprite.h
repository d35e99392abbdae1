#pragma once

#include <vector>

#include "engine/ui/MenuItem.h"

/// A picture item whose touch area can be larger than its pictures.
class ExtendedRectMenuItemSprite : public engine::MenuItemSprite {
public:
    static ExtendedRectMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                              engine::MenuCallback callback);
    using MenuItemSprite::MenuItemSprite;

    std::vector<engine::Node*> getItemImages() const;
    void setSpriteAnchorPoint(engine::Vec2 anchor);
    void setSpritePosition(engine::Vec2 position);
    void setExtendedSize(engine::Size size);
    /// A size that is smaller than the extended one both ways gives way to it.
    void setContentSize(engine::Size size) override;

private:
    engine::Size extendedSize;
};
