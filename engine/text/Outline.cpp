#include "engine/text/Outline.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// The directions are those of kOutlineSteps; the texture's rows run down the screen, but the steps are symmetric.
constexpr char kOutlineShader[] = R"(
uniform sampler2D u_texture;
uniform vec2 u_step;
uniform float u_letters;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
float leaves(vec2 direction) {
    return 1.0 - v_fragmentColor.a * texture2D(u_texture, v_texCoord + direction * u_step).a;
}
void main() {
    float left = leaves(vec2(1.0, 0.0)) * leaves(vec2(-1.0, 0.0)) * leaves(vec2(0.0, 1.0)) * leaves(vec2(0.0, -1.0)) *
                 leaves(vec2(0.8, 0.8)) * leaves(vec2(0.8, -0.8)) * leaves(vec2(-0.8, 0.8)) * leaves(vec2(-0.8, -0.8)) *
                 (1.0 - u_letters * v_fragmentColor.a * texture2D(u_texture, v_texCoord).a);
    float cover = 1.0 - left;
    vec3 color = v_fragmentColor.a > 0.0 ? v_fragmentColor.rgb / v_fragmentColor.a : vec3(0.0);
    gl_FragColor = vec4(color * cover, cover);
})";

Program* outlineProgram() {
    static auto* program = new Program(kOutlineShader);
    return program;
}

}  // namespace

int outlineMargin(float width) { return static_cast<int>(std::ceil(std::abs(width))); }

// A pixel of the grown picture samples up to the margin and the width beyond the picture, and filtering reads half a
// pixel further.
int outlineClearance(float width) { return static_cast<int>(std::ceil(outlineMargin(width) + std::abs(width) + 0.5f)); }

Paint outlinePaint(float width, Size page, bool withLetters) {
    // Paints only point at their uniforms, which must outlive the frame; there are few widths and pages.
    static auto* kept = new std::map<std::tuple<float, float, float, bool>, Uniforms>;
    Uniforms& uniforms = (*kept)[{width, page.width, page.height, withLetters}];
    if (uniforms.empty()) {
        uniforms["u_step"] = {width / page.width, width / page.height};
        uniforms["u_letters"] = {withLetters ? 1.0f : 0.0f};
    }
    return {Blend::Normal, outlineProgram(), &uniforms};
}

}  // namespace engine
