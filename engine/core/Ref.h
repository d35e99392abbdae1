#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class RefPtr;

/// Base of everything that is shared by reference count. Made with `make` or `makeWithInit`, kept with `RefPtr`.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++references_; }
    void release() const;
    int getReferenceCount() const { return references_; }

    /// Expires just before this object is destroyed.
    std::weak_ptr<const void> lifetime() const;

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    mutable int references_ = 1;
    mutable std::shared_ptr<const void> lifetime_;
};

/// Holds the first reference of new objects until the end of the frame.
namespace pool {
void adopt(const Ref* object);
void drain();
}  // namespace pool

/// A new object that lives until the end of the frame unless a parent or a `RefPtr` keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    pool::adopt(object);
    return object;
}

/// `make<T>()` followed by `init(args...)`; null when that answers false.
template <class T, class... Args>
T* makeWithInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Keeps an object alive. Converts to and from a plain pointer; as a member it needs only a forward declaration.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;
};

/// Looks at an object without keeping it, and reads as null once it is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object_(object) {
        if (object) lifetime_ = object->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

/// Binds a callback to an object: it does nothing once the object is gone, and keeps it alive while it runs.
template <class Callback>
auto whileAlive(const Ref* owner, Callback callback) {
    return
        [weak = WeakRef<const Ref>(owner), callback = std::move(callback)](
            auto&&... args) -> decltype(void(std::declval<const Callback&>()(std::forward<decltype(args)>(args)...))) {
            if (const RefPtr<const Ref> alive = weak.get()) callback(std::forward<decltype(args)>(args)...);
        };
}

}  // namespace engine
