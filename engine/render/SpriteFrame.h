#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A named rectangle of a texture, in pixels from the texture's top left corner.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect, std::string name = {});
    /// The whole texture, under its name. Null for a null texture.
    static SpriteFrame* create(Texture* texture);

    SpriteFrame(Texture* texture, const Rect& rect, std::string name);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    Size getSize() const { return rect_.size; }
    const std::string& getName() const { return name_; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string name_;
};

using SpriteSheet = std::map<std::string, RefPtr<SpriteFrame>, std::less<>>;

/// The frames of a sheet or atlas file, apart from the cache; empty, and reported, when it is missing or malformed.
SpriteSheet readSpriteSheet(const std::string& file);

/// The frames of all sheets by name. Where two sheets share a name, the sheet added last wins.
class SpriteFrameCache {
public:
    /// Cheap when the sheet is already loaded. False, and reported, when it is missing or malformed.
    static bool addSheet(const std::string& file);
    /// Lets the sheet's texture go. Screens unload sheets that others still count on, so its frames stay known, and
    /// asking for one loads the sheet again.
    static void removeSheet(const std::string& file);
    static bool isSheetLoaded(const std::string& file);

    /// Null, quietly, when no sheet has the frame.
    static SpriteFrame* find(const std::string& name);
    /// As `find`, but a miss is reported as a missing asset.
    static SpriteFrame* get(const std::string& name);
    static void clear();
};

}  // namespace engine
