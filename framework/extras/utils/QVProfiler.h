#pragma once

#include "framework/core/Object.h"

#include <map>
#include <string>
#include <vector>

/// Counts by type which of the objects shown to it are still alive, for hunting leaks.
class QVProfiler {
public:
    /// Does not keep the object alive.
    void Track(Object* object) { _tracked.emplace_back(object); }

    std::map<std::string, int> CountLiveInstances();
    void LogReport();

private:
    std::vector<Weak<Object>> _tracked;
};
