/*
 * Hands out wrappers that call through a shared link, one for each distinct callback. The link
 * counts its additions, so two calls of Add need two of Remove before it is dropped.
 */
#include "framework/extras/utils/QVWeak.h"

#include <algorithm>

OneShot<> QVWeak::Add(const Callback<>& callback) {
    CleanUp();
    // Reusing the link is what makes the wrappers of equal callbacks equal.
    Link* link = Find(callback);
    if (!link)
        link = _links.emplace_back(Make<Link>(callback));
    link->additions++;
    return {link, &Link::Call};
}

OneShot<> QVWeak::Remove(const Callback<>& callback) {
    // Searched before any cleaning up, so a link can still be found here after its receiver has
    // gone.
    Link* link = Find(callback);
    if (!link)
        return nullptr;
    link->additions--;
    CleanUp();
    return {link, &Link::Call};
}

void QVWeak::CleanUp() {
    std::erase_if(_links, [](const Link* link) { return link->additions == 0 || !link->callback; });
}

QVWeak::Link* QVWeak::Find(const Callback<>& callback) const {
    const auto found = std::ranges::find(_links, callback, &Link::callback);
    return found == _links.end() ? nullptr : found->get();
}
