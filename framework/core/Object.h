#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

/// Base of everything that is shared: nodes, tweenables, pens, incidents, cards.
///
/// `Ref` owns an object and `Weak` watches it. An object that nobody owns is freed by the collection at the end of the
/// frame, so a plain pointer is good for the rest of its frame. One that was not made by `Make` (a member, a local) is
/// never collected: it can be watched and receive signals, but owning it does not prolong its life.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Frees every object that nobody owns, and whatever only those owned.
    static void Collect();
    static std::size_t liveCount() { return _liveCount; }

protected:
    Object() { _liveCount++; }

private:
    template <typename T>
    friend class Ref;
    template <typename T>
    friend class Weak;
    template <std::derived_from<Object> T, typename... Args>
    friend T* Make(Args&&... args);

    /// Outlives the object for as long as a `Weak` looks at it.
    struct Lifeline {};

    void Retain() { _refCount++; }
    void Release() {
        if (--_refCount == 0)
            QueueForCollection();
    }
    void Adopt();
    void QueueForCollection();
    std::weak_ptr<Lifeline> Watch() const;

    static inline std::size_t _liveCount = 0;
    int _refCount = 0;
    bool _isCollectable = false;
    bool _isQueued = false;
    mutable std::shared_ptr<Lifeline> _lifeline;
};

/// Makes a shared object. It lives to the end of the frame, and from then on while a `Ref` holds it.
template <std::derived_from<Object> T, typename... Args>
T* Make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->Adopt();
    return object;
}

/// Owns an object. `T` needs to be complete only where a pointer is assigned, so headers can forward-declare it.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept { Swap(other); }
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_object)
            _object->Release();
    }

    Ref& operator=(Ref other) noexcept {
        Swap(other);
        return *this;
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }

private:
    Ref(T* pointer, Object* object) : _pointer(pointer), _object(object) {
        if (_object)
            _object->Retain();
    }

    void Swap(Ref& other) {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
    }

    T* _pointer = nullptr;
    Object* _object = nullptr;
};

/// Watches an object without owning it, and reads as null once it has been freed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : _pointer(pointer) {
        if (pointer)
            _lifeline = static_cast<const Object*>(pointer)->Watch();
    }
    template <typename U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& owner) : Weak(owner.get()) {}

    T* get() const { return _lifeline.expired() ? nullptr : _pointer; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* _pointer = nullptr;
    std::weak_ptr<Object::Lifeline> _lifeline;
};
