/*
 * Builds small shared widgets and changes how existing ones are drawn: a slider, a town's name
 * bar, grey sprites, a colour-matrix program and labels shrunk to an area. Sprites and labels are
 * changed in place, and the colour-matrix program is kept in `filterProgram` for later calls.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Program.h"
#include "engine/ui/Slider.h"
#include "foundation/Screens.h"
#include "state/SharedViews.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// Shrunk labels wrap at a whole number of full-width characters.
constexpr double kCharacterWidth = 28.5;
constexpr float kSmallestCorrection = 0.9f;

constexpr const char* kColorMatrixShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform mat4 fiterMat;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;

void main() {
    vec4 value = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = fiterMat * value;
}
)";

float areaOf(Size size) { return size.width * size.height; }

}  // namespace

Node* SharedViews::createControlSlider(int min, int max, std::function<void(int)> onValue) {
    return screens().makeControlSlider(min, max, std::move(onValue));
}

Node* SharedViews::createTownsNameBar(const std::string& nameId, const std::string& subtitleId) {
    Node* bar = Node::create();
    const Label* title = place(bar, titleLabel(localText(nameId), 0.55f, {252, 248, 222}), {0, -3});
    // The subtitle hangs 22 units below the title, or takes the title's own place when that text
    // is empty.
    place(bar, titleLabel(formatText("<%s>", localText(subtitleId)), 0.55f, {255, 224, 14}),
          title->getPosition() - Vec2(0, title->getText().empty() ? 0 : 22));
    return bar;
}

void SharedViews::addGray(Sprite* sprite) {
    if (sprite) sprite->setProgram(Program::grey());
}

// Puts back the standard program, not the one in use before addGray, so a sprite with a program of
// its own has to be given it again.
void SharedViews::removeGray(Sprite* sprite) {
    if (sprite) sprite->setProgram(Program::standard());
}

Program* SharedViews::createOrGetPszFragSource() {
    if (!filterProgram) filterProgram = Program::create(kColorMatrixShader);
    return filterProgram;
}

bool SharedViews::adapterLabelView(Label* label, const Size& area) {
    const float room = areaOf(area);
    const float needed = areaOf(label->getContentSize());
    if (needed <= room) {
        label->setMaxLineWidth(area.width);
        return false;
    }
    // Scaling both sides by s changes the area by s squared, hence the root: room for 10000 and a
    // need of 40000 give 0.5.
    const float scale = std::sqrt(room / needed);
    // A width of 200 is 7.02 characters, rounded up to 8, so the line limit becomes 228.
    label->setMaxLineWidth(static_cast<float>(std::ceil(area.width / kCharacterWidth) * kCharacterWidth));
    // The new limit can change the line breaks, so the size is measured again. If it were still
    // 40000 in the example, the correction would be 10000 / (0.5 * 40000) = 0.5, raised to 0.9,
    // and the final scale 0.45.
    const float correction = room / (scale * areaOf(label->getContentSize()));
    label->setScale(scale * std::max(correction, kSmallestCorrection));
    return true;
}
