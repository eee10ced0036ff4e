#pragma once

/// Something that takes itself apart when asked: `KJExtensions::destroyWhenComplete` asks once its tween is over.
class KJDestroyable {
public:
    virtual void Destroy() = 0;

protected:
    KJDestroyable() = default;
    KJDestroyable(const KJDestroyable&) = default;
    KJDestroyable& operator=(const KJDestroyable&) = default;
    ~KJDestroyable() = default;
};
