/*
 * Opens the game's window and runs its main loop. Each pass of the loop handles the waiting
 * events, sends on at most one mouse move, steps the Director through the frames that have fallen
 * due, draws once and sleeps until the next frame. Drawing and mouse input both place the design
 * through the same letterbox, so touches land where the picture shows them. Minimising and closing
 * go through one background switch, which also decides whether input and drawing take place.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "desktop/Signals.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/ui/EditBox.h"

using namespace engine;

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Director::kFrameSeconds));
/// After a stall the game makes up for no more frames than this.
constexpr int kMaxCatchUpFrames = 5;
constexpr float kShareOfScreenHeight = 0.9f;

// Fits the design into nine tenths of the usable screen height and never enlarges it. With 900
// usable units and a design 1620 high, the factor is 810 / 1620 = 0.5. When the screen cannot be
// measured, half the design size is used.
Size firstWindowSize() {
    const Size design = Director::getInstance()->getFrameSize();
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return design / 2;
    return design * std::min(screen.h * kShareOfScreenHeight / design.height, 1.0f);
}

// A focused edit box takes the keys, so Escape then ends the editing and does not also count as
// Back. Repeats of a held Escape are dropped, so one press gives one Back, while a held Backspace
// goes on deleting.
void handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    EditBox* box = EditBox::getFocused();
    if (!box) {
        if (code == SDLK_ESCAPE && !key.repeat) input::keyTapped(Key::Back);
    } else if (code == SDLK_BACKSPACE) {
        box->deleteBackward();
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE) {
        box->endEditing();
    }
}

/// An input method must not catch keys while nothing is being typed.
void followEditing() {
    const bool editing = EditBox::getFocused() != nullptr;
    if (editing != static_cast<bool>(SDL_IsTextInputActive())) editing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

// The smaller of the two ratios decides, so nothing is cut off. A 1000 x 800 surface and a 400 x
// 800 design give min(2.5, 1) = 1, hence a 400 x 800 viewport at x = 300, y = 0. Each side is at
// least one pixel, because toWorld divides by them.
Viewport letterbox(Size surface, Size design) {
    const Size shown = design * std::min(surface.width / design.width, surface.height / design.height);
    const int width = std::max<int>(std::lround(shown.width), 1), height = std::max<int>(std::lround(shown.height), 1);
    return {(static_cast<int>(surface.width) - width) / 2, (static_cast<int>(surface.height) - height) / 2, width,
            height};
}

Window::Window(const char* title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The host's own handlers close the game on a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL falls back on an invisible surface by itself; that is of use only to those who ask for it.
        if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
            throw std::runtime_error("cannot open a window: there is no display ('drive' plays without one)");
        gl::requestAttributes();
        const Size size = firstWindowSize();
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    // A failure in any earlier step leaves the context null, so the single check below reports
    // them all with SDL's last error.
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // Taken down in the reverse order of creation: the context belongs to the window, and the
    // window to the video subsystem.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::run(Application& application) {
    if (!application.applicationDidFinishLaunching()) return EXIT_FAILURE;

    Director* director = Director::getInstance();
    // `due` is the time of the next frame to step. It advances by whole frame times and not from
    // the moment of waking, so late wake-ups do not add up to a slower game.
    for (Clock::time_point due = Clock::now();; std::this_thread::sleep_until(due)) {
        followEditing();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application);
        flushMove();
        if (const int signal = closingSignal(); signal) {
            logInfo("closing on a signal: {}", strsignal(signal));
            close(application);
        }

        const Clock::time_point now = Clock::now();
        // After a long stall `due` is pulled forward, and the time before it is dropped, not
        // replayed.
        for (due = std::max(due, now - kMaxCatchUpFrames * kFrameTime);; due += kFrameTime) {
            // Asked before each step and once more after the last, so an exit requested by an
            // event or a step takes effect before anything further is stepped or drawn.
            if (const std::optional<int> status = director->takeExitRequest()) return *status;
            if (due > now) break;
            director->step();
        }
        if (!inBackground_) draw();
    }
}

void Window::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: close(application); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true, application);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                setInBackground(false, application);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            if (!inBackground_) handleMouse(event);
            break;
        case SDL_KEYDOWN:
            if (!inBackground_) handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            if (EditBox* box = EditBox::getFocused()) box->insertText(event.text.text);
            break;
    }
}

// The application hears of the background before the Director is told to end. If the window is
// minimised already, the first call does nothing and the application is not told twice.
void Window::close(Application& application) {
    setInBackground(true, application);
    Director::getInstance()->end();
}

void Window::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // A later motion overwrites an earlier one, and motion without a held touch is ignored.
        if (touching_) pendingMove_ = toWorld(event.motion.x, event.motion.y);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;

    const Vec2 point = toWorld(event.button.x, event.button.y);
    // The press or release brings its own, newer point. A move left waiting would otherwise reach
    // the game after the touch had ended.
    pendingMove_.reset();
    if (event.type == SDL_MOUSEBUTTONUP) {
        // Only a release that follows an accepted press ends a touch. Presses on the bars beside
        // the picture start none, but a drag that began inside may end out there.
        if (std::exchange(touching_, false)) input::touchEnded(point);
    } else if (Rect({}, windowSize()).contains(point)) {
        touching_ = true;
        EditBox::dismissOutside(point);
        input::touchBegan(point);
    }
}

void Window::flushMove() {
    if (pendingMove_) input::touchMoved(*std::exchange(pendingMove_, std::nullopt));
}

void Window::setInBackground(bool inBackground, Application& application) {
    // Repeated reports of the same state stop here, so the application gets its background and
    // foreground calls strictly in turn.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) return application.applicationWillEnterForeground();
    pendingMove_.reset();
    // A held touch is cancelled before the application is told, since its release may come while
    // mouse events are being ignored.
    if (std::exchange(touching_, false)) input::touchCancelled();
    application.applicationDidEnterBackground();
}

// Mouse positions are in window units and count down from the top, while the world counts up from
// the bottom. In a 1000 x 800 window with a 400 x 800 world, the point (500, 200) becomes (500 -
// 300, 800 - 200) = (200, 600).
Vec2 Window::toWorld(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Viewport view = letterbox({width, height}, windowSize());
    return {(x - view.x) * windowSize().width / view.width, (height - y - view.y) * windowSize().height / view.height};
}

void Window::draw() {
    int width = 0, height = 0;
    // Measured in pixels, which on a high-density display outnumber the window units that toWorld
    // works in.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Renderer::renderFrame(letterbox({width, height}, windowSize()), {{}, windowSize()},
                          [](Renderer& renderer) { Director::getInstance()->draw(renderer); });
    SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
