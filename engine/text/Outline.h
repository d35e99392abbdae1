#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

/// An outline is the text drawn in one colour once in each of these directions, times its width.
inline constexpr Vec2 kOutlineSteps[] = {{1, 0},     {-1, 0},     {0, 1},      {0, -1},
                                         {0.8, 0.8}, {0.8, -0.8}, {-0.8, 0.8}, {-0.8, -0.8}};

/// How far a letter's outline of `width` reaches beyond its picture, in whole pixels.
int outlineMargin(float width);
/// How many clear pixels a letter's page must have round it for its outline to be drawn in one pass.
int outlineClearance(float width);

/// Draws a white letter's picture, grown by the margin on every side, as all of its outline's copies would compose:
/// every pixel samples the picture in each direction as the copies would and lets through what each lets through,
/// so its cover is one less the product of what each leaves. `page` is the size of the picture's texture. `withLetters`
/// counts the picture itself among the copies, as a letter drawn over its outline in the outline's colour composes.
Paint outlinePaint(float width, Size page, bool withLetters = false);

}  // namespace engine
