/*
 * Keeps the process-wide count that tells each soleInstance when to rebuild.
 */
#include "foundation/SoleInstance.h"

#include <atomic>

namespace {

std::atomic<unsigned> madeAnew{0};

}  // namespace

unsigned sole::generation() { return madeAnew.load(std::memory_order_relaxed); }

void sole::makeAllAnew() { ++madeAnew; }
