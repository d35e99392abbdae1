#include "foundation/DBUtil.h"

// Only the tests, the driver and the soak link this, which set up the saves that they then play: the game itself
// cannot take the allowance.
DBUtil::PreparingSave::PreparingSave() { ++living_; }
DBUtil::PreparingSave::~PreparingSave() { --living_; }
