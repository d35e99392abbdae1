#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

/// The largest viewport of the design's shape in the middle of a surface.
engine::Viewport letterbox(engine::Size surface, engine::Size design);

/// A resizable portrait window that shows the whole design space. The mouse is the finger and Escape is Back.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or no OpenGL ES 2.
    explicit Window(const char* title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Launches the application and steps it 60 times a second until it ends or the window closes, as it does on
    /// one of the signals of `closeOnSignals`; gives its status.
    int run(engine::Application& application);

private:
    void handle(const SDL_Event& event, engine::Application& application);
    /// Sends the game to the background, which saves a run, and ends it.
    void close(engine::Application& application);
    void handleMouse(const SDL_Event& event);
    void flushMove();
    void setInBackground(bool inBackground, engine::Application& application);
    engine::Vec2 toWorld(int x, int y) const;
    void draw();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// The game hears of one move a frame, however often the mouse reports.
    std::optional<engine::Vec2> pendingMove_;
    bool touching_ = false;
    bool inBackground_ = false;
};

}  // namespace desktop
