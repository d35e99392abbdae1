#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace engine {

/// A picture that fills its content size by stretching its middle and keeping its corners.
class NineSlice : public Sprite {
public:
    /// `capInsets` is the middle, from the picture's top left corner; empty means the middle third.
    static NineSlice* createWithFrameName(const std::string& name, const Rect& capInsets = {});
    static NineSlice* createWithFile(const std::string& file, const Rect& capInsets = {});

    explicit NineSlice(SpriteFrame* frame, const Rect& capInsets = {}) : Sprite(frame), capInsets_(capInsets) {}

    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    /// The picture's own size.
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Rect capInsets_;
};

}  // namespace engine
