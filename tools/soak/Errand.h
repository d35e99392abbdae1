#pragma once

#include <stdexcept>

/// An errand whose screen does not open now.
struct PutOff : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void reach(bool reached, const char* what) {
    if (!reached) throw PutOff(what);
}

/// Begins what an errand of the run may leave, as those are held to less than a town's.
inline constexpr char kSpendsMark[] = "spends only:";
