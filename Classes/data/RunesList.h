#pragma once

#include <vector>

#include "engine/core/Ref.h"

class RunesData;

/// Runes kept by their count of references, as the rune records and the skills in play hand them out.
using RunesList = std::vector<engine::RefPtr<RunesData>>;
