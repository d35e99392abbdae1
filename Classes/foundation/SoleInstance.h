#pragma once

#include <new>

namespace sole {

/// How many times every sole instance has been let go of.
unsigned generation();
/// The next use of each sole instance makes it anew, in the place of the last one, as a process of its own would
/// meet it. The game never calls it; a test does, so that the next test finds no state left behind.
void makeAllAnew();

/// How many times the sole instance of T alone has been let go of.
template <class T>
unsigned& generationOf() {
    static unsigned madeAnew = 0;
    return madeAnew;
}
/// The next use of the sole instance of T makes it anew, as `makeAllAnew` does for all of them: for what the game
/// forgets on its own, or a test that starts a manager again alone.
template <class T>
void makeAnew() {
    ++generationOf<T>();
}

/// Whether a sole instance is destroyed as the process ends. Most are not, since what they hold may need the engine,
/// which may be gone by then.
enum class Lasting { PastTheEnd, ToTheEnd };

/// Made as a T, whatever it derives from.
template <class T>
struct Unmake {
    void operator()(T* made) const { made->T::~T(); }
};

}  // namespace sole

/// The one instance of a manager, constructed by `make` at the address it is given on first use and kept to the end of
/// the process. After `sole::makeAllAnew` or `sole::makeAnew<T>` the next use destroys it (by `unmake`, for a class
/// that keeps its destructor to itself) and makes it again in the same place, so that what keeps a pointer to it finds
/// the new one. One that lasts `ToTheEnd` is destroyed, by `unmake` too, as the process ends.
///
///     Bag* Bag::getInstance() { return soleInstance<Bag>([](void* at) { new (at) Bag; }); }
template <class T, class Make, class Unmake = sole::Unmake<T>>
T* soleInstance(Make make, Unmake unmake = {}, sole::Lasting lasting = sole::Lasting::PastTheEnd) {
    struct Kept {
        Kept(Make& make, Unmake& unmake, sole::Lasting lasting)
            : generation(sole::generation()), own(sole::generationOf<T>()), unmake(unmake), lasting(lasting) {
            make(bytes);
        }
        ~Kept() {
            if (lasting == sole::Lasting::ToTheEnd) unmake(std::launder(reinterpret_cast<T*>(bytes)));
        }
        alignas(T) unsigned char bytes[sizeof(T)];
        unsigned generation, own;
        Unmake unmake;
        sole::Lasting lasting;
    };
    static Kept kept(make, unmake, lasting);
    T* instance = std::launder(reinterpret_cast<T*>(kept.bytes));
    if (kept.generation != sole::generation() || kept.own != sole::generationOf<T>()) {
        kept.generation = sole::generation();
        kept.own = sole::generationOf<T>();
        unmake(instance);
        make(kept.bytes);
    }
    return instance;
}

/// A base that gives a manager its one instance, made on first use.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        return soleInstance<T>([](void* at) { new (at) T; });
    }
    virtual ~Singleton() = default;

protected:
    Singleton() = default;
};
