#pragma once

namespace engine::gl {

/// Asks SDL for OpenGL ES 2 with 8 bits a colour, a depth of 24 and a stencil of 8. Comes before making a window.
void requestAttributes();

/// Makes a context without a display unless one is current. False, and logged, when there can be none.
bool ensureContext();

/// Waits until the driver has drawn all that was asked of it, as a window's swap waits for a driver that falls behind.
/// Without it, drawing off screen runs ahead: the driver gathers the commands of many frames and keeps the memory.
void finishFrame();

}  // namespace engine::gl
