#include "framework/core/Object.h"

#include <vector>

namespace {

/// Objects whose count has touched zero since the last collection. Some have been owned again since.
std::vector<Object*>& Candidates() {
    // Never destroyed: a static `Ref` may let go of its object after this file's statics have gone.
    static auto* const candidates = new std::vector<Object*>;
    return *candidates;
}

} // namespace

Object::~Object() {
    _liveCount--;
}

void Object::Collect() {
    auto& candidates = Candidates();
    while (!candidates.empty()) {
        Object* object = candidates.back();
        candidates.pop_back();
        object->_isQueued = false;
        if (object->_refCount > 0)
            continue;
        object->_isCollectable = false;
        object->_lifeline.reset();
        delete object;
    }
}

void Object::Adopt() {
    _isCollectable = true;
    if (_refCount == 0)
        QueueForCollection();
}

void Object::QueueForCollection() {
    if (_isCollectable && !std::exchange(_isQueued, true))
        Candidates().push_back(this);
}

std::weak_ptr<Object::Lifeline> Object::Watch() const {
    if (!_lifeline)
        _lifeline = std::make_shared<Lifeline>();
    return _lifeline;
}
