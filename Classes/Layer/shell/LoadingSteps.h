#pragma once

enum class LOADING_TYPE;

inline constexpr int kLastLoadingStep = 7;

/// Does what a loading scene of this type has to prepare at this step, from 0 to 7. The order of the steps is the
/// order in which the managers count on finding their tables and saved state ready.
void runLoadingStep(LOADING_TYPE type, int step);
