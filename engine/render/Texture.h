#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

enum class Filter { Linear, Nearest };

/// A picture for the graphics card. It knows its size at once, but is decoded and uploaded only when first drawn.
class Texture : public Ref {
public:
    /// Null, quietly, when the bytes are no image.
    static Texture* createFromBytes(std::string name, std::string bytes);
    static Texture* create(std::string name, Image image);

    Texture(std::string name, Size size);
    ~Texture() override;

    const std::string& getName() const { return name_; }
    Size getSize() const { return size_; }
    void setFilter(Filter filter);

    /// Overwrites the pixels whose top left corner is (x, y). Only while drawing.
    void paste(Image image, int x, int y);
    /// Makes this the texture that is drawn with, uploading it if need be.
    void bind();

private:
    void upload();

    std::string name_;
    Size size_;
    std::string encoded_;
    Image decoded_;
    Filter filter_ = Filter::Linear;
    bool filterChanged_ = true;
    unsigned handle_ = 0;
};

/// Shares textures by file name, or by any other key.
class TextureCache {
public:
    /// The texture of an image file; null, and reported, when the file is missing or no image.
    static Texture* load(const std::string& file);
    static Texture* add(const std::string& key, Image image);
    /// Null, quietly, when nothing is cached under the key.
    static Texture* find(const std::string& key);
    /// Sprites that show the texture keep it.
    static void remove(const std::string& key);
    /// Frees the textures that no sprite and no loaded sheet uses.
    static void removeUnused();
    static void clear();
};

}  // namespace engine
