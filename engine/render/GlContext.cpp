/*
 * Sets up OpenGL ES through SDL and, where no context is current, makes one on a hidden window so
 * that drawing works without a display.
 */
#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"

#if __has_feature(address_sanitizer)
/// Mesa's drivers leak a few bytes for each shader they compile.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libgallium\n"; }
#endif

namespace engine::gl {

// SDL reads these when it creates a window, so setting them later does not alter one already made.
void requestAttributes() {
    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
    };
    for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
}

bool ensureContext() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) return true;

    // SDL picks its video driver while starting video, so this comes before. The override priority
    // also beats the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn interrupt and terminate signals into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        requestAttributes();
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Creating the context also makes it current, so the next call returns at the first check.
        if (window && SDL_GL_CreateContext(window)) return true;
    }
    logError("Cannot draw off screen: {}", SDL_GetError());
    return false;
}

void finishFrame() { glFinish(); }

}  // namespace engine::gl
