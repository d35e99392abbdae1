#pragma once

// The window that the screens were laid out for, in points.

inline constexpr float kDesignWidth = 640;
inline constexpr float kDesignHeight = 1136;
