#pragma once

#include <fmt/core.h>

#include <map>
#include <ostream>

#include "engine/render/RenderTarget.h"
#include "tests/engine/StageTest.h"

namespace engine {
inline void PrintTo(Color c, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
}  // namespace engine

MATCHER_P(LooksLike, expected, "") {
    return std::abs(arg.r - expected.r) <= 3 && std::abs(arg.g - expected.g) <= 3 &&
           std::abs(arg.b - expected.b) <= 3 && std::abs(arg.a - expected.a) <= 3;
}

/// A stage whose pictures are written as letters: r, g, b, w for white, k for black and '.' for clear.
class PictureTest : public StageTest {
protected:
    using Rows = std::vector<std::string>;

    static inline const std::map<char, engine::Color> kPalette = {
        {'r', engine::colors::kRed},   {'g', engine::colors::kGreen}, {'b', engine::colors::kBlue},
        {'w', engine::colors::kWhite}, {'k', engine::colors::kBlack}, {'.', engine::colors::kClear}};

    static engine::Image imageOf(const Rows& rows) {
        engine::Image image(rows.front().size(), rows.size());
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) image.at(x, y) = kPalette.at(rows[y][x]);
        }
        return image;
    }

    /// A colour that is not in the palette is '?'.
    static Rows rowsOf(const engine::Image& image) {
        Rows rows(image.getHeight(), std::string(image.getWidth(), '?'));
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                for (const auto& [letter, color] : kPalette) {
                    if (testing::Value(image.at(x, y), LooksLike(color))) rows[y][x] = letter;
                }
            }
        }
        return rows;
    }

    static engine::SpriteFrame* frameOf(const Rows& rows) {
        return engine::SpriteFrame::create(engine::Texture::create("picture", imageOf(rows)));
    }

    /// Adds a node to the scene, or to `parent`, with its bottom left corner at a point.
    template <class T>
    T* put(T* node, engine::Vec2 corner = {}, engine::Node* parent = nullptr) {
        node->setAnchorPoint(engine::anchor::kBottomLeft);
        node->setPosition(corner);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    engine::Sprite* putSprite(const Rows& rows, engine::Vec2 corner = {}, engine::Node* parent = nullptr) {
        return put(engine::Sprite::createWithFrame(frameOf(rows)), corner, parent);
    }

    /// The bottom left corner of the scene.
    Rows drawn(int width, int height) { return rowsOf(engine::renderToImage(*scene, {width, height})); }
    engine::Color pixel() { return engine::renderToImage(*scene, {1, 1}).at(0, 0); }
};
