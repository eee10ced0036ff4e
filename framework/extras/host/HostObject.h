#pragma once

#include "framework/core/Object.h"
#include "framework/extras/host/HostCollider.h"
#include "framework/math/FMatrix.h"

#include <string>

class HostObject;

/// A behaviour attached to a host object.
class HostComponent : public Object {
public:
    /// Null once the object has been destroyed.
    HostObject* hostObject() const { return _hostObject; }

protected:
    /// Called as soon as the component is attached.
    virtual void Awake() {}
    /// Called when its object is destroyed.
    virtual void OnDestroy() {}
    /// Adds its like to a copy of its object. A component that does not is left out of copies.
    virtual void CopyTo(HostObject&) const {}

private:
    friend class HostObject;

    Weak<HostObject> _hostObject;
};

/// A thing outside the scene graph: a transform in metres, with collider shapes, components and children.
class HostObject final : public Object {
public:
    explicit HostObject(std::string name = "") : name(std::move(name)) {}

    template <std::derived_from<HostComponent> T, typename... Args>
    T* AddComponent(Args&&... args) {
        T* component = Make<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    /// The first component of that kind, or null.
    template <std::derived_from<HostComponent> T>
    T* GetComponent() const {
        for (HostComponent* component : _components) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }

    /// Null for none. The local transform is kept.
    void SetParent(HostObject* parent);
    HostObject* parent() const { return _parent; }
    const std::vector<Ref<HostObject>>& children() const { return _children; }

    /// A copy without a parent, of the object and everything below it.
    HostObject* Clone() const;
    /// Leaves its parent and lets go of its components and children, which are destroyed with it.
    void Destroy();
    bool isDestroyed() const { return _isDestroyed; }

    FMatrix localMatrix() const;
    FMatrix worldMatrix() const;
    Vector2 position() const { return worldMatrix().GetNewTransformedVector({}); }
    float rotation() const { return localRotation + (_parent ? _parent->rotation() : 0); }

    std::string name;
    Vector2 localPosition;
    /// Degrees, counter-clockwise: the opposite of a node's.
    float localRotation = 0;
    Vector2 localScale{1, 1};
    std::vector<HostCollider> colliders;

private:
    void Attach(HostComponent* component);

    Weak<HostObject> _parent;
    std::vector<Ref<HostObject>> _children;
    std::vector<Ref<HostComponent>> _components;
    bool _isDestroyed = false;
};
