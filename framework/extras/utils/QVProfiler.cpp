/*
 * Holds weak references to tracked objects and groups those still alive by their readable type
 * name.
 */
#include "framework/extras/utils/QVProfiler.h"

#include "platform/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace {

std::string TypeNameOf(const Object& object) {
    const char* mangled = typeid(object).name();
    // The demangled name is allocated with malloc, so it is released with free. On failure it is
    // null and the mangled name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

} // namespace

std::map<std::string, int> QVProfiler::CountLiveInstances() {
    // Dead references have become null and must go before the loop dereferences the rest.
    std::erase(_tracked, nullptr);
    std::map<std::string, int> counts;
    for (const Object* object : _tracked)
        counts[TypeNameOf(*object)]++;
    return counts;
}

void QVProfiler::LogReport() {
    for (const auto& [type, count] : CountLiveInstances())
        platform::Log("QVProfiler: {} x {}", count, type);
}
