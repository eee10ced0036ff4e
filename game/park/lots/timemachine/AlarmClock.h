#pragma once

#include <string>
#include <vector>

/// The pictures of the alarm clock that stands behind the time machine and beside the rewind's title.
inline std::vector<std::string> AlarmClockFrames() {
    std::vector<std::string> names;
    for (int i = 0; i < 6; i++)
        names.push_back("Region/TimeMachine/alarm_clock_" + std::to_string(i));
    return names;
}
