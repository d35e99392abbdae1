#pragma once

#include <new>

namespace sole {

/// How many times every sole instance has been let go of.
unsigned generation();
/// The next use of each sole instance makes it anew, in the place of the last one, as a process of its own would
/// meet it. The game never calls it; a test does, so that the next test finds no state left behind.
void makeAllAnew();

}  // namespace sole

namespace sole {

/// Made as a T, whatever it derives from.
template <class T>
struct Unmake {
    void operator()(T* made) const { made->T::~T(); }
};

}  // namespace sole

/// The one instance of a manager, constructed by `make` at the address it is given on first use and kept to the end of
/// the process. After `sole::makeAllAnew` the next use destroys it (by `unmake`, for a class that keeps its destructor
/// to itself) and makes it again in the same place, so that what keeps a pointer to it finds the new one.
///
///     Bag* Bag::getInstance() { return soleInstance<Bag>([](void* at) { new (at) Bag; }); }
template <class T, class Make, class Unmake = sole::Unmake<T>>
T* soleInstance(Make make, Unmake unmake = {}) {
    struct Kept {
        explicit Kept(Make& make) : generation(sole::generation()) { make(bytes); }
        alignas(T) unsigned char bytes[sizeof(T)];
        unsigned generation;
    };
    static Kept kept(make);
    T* instance = std::launder(reinterpret_cast<T*>(kept.bytes));
    if (kept.generation != sole::generation()) {
        kept.generation = sole::generation();
        unmake(instance);
        make(kept.bytes);
    }
    return instance;
}
