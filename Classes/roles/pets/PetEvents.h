#pragma once

/// Sent when the pet at war changes, or the skin of a pet: whoever shows one builds it again.
inline constexpr char kPetAtWarEvent[] = "REFRESH_PET_GOTOWAR";
