#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<const Ref*>& pooled() {
    static auto* objects = new std::vector<const Ref*>;
    return *objects;
}

/// Far from zero, so that a destructor which briefly holds its own object does not destroy it again.
constexpr int kDying = 1 << 30;

}  // namespace

void Ref::release() const {
    if (--references_ > 0) return;
    references_ = kDying;
    lifetime_.reset();
    delete this;
}

std::weak_ptr<const void> Ref::lifetime() const {
    if (!lifetime_ && references_ < kDying / 2) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

void pool::adopt(const Ref* object) { pooled().push_back(object); }

void pool::drain() {
    while (!pooled().empty()) {
        for (const Ref* object : std::exchange(pooled(), {})) object->release();
    }
}

}  // namespace engine
