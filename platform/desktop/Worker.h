#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

/// A thread for calls into desktop services, any of which may block for long. It sleeps until its next task is due.
class Worker {
public:
    using Clock = std::chrono::system_clock;

    Worker();
    /// Gives the tasks that are due a moment, then leaves the thread to itself. So a task must own all that it uses.
    ~Worker();

    /// Tasks run by their time, and in the order of posting where that is equal. The default is before any other time.
    void Post(std::function<void()> task, Clock::time_point due = {});
    /// Forgets the tasks that have not begun.
    void Clear();

private:
    struct Queue;

    std::shared_ptr<Queue> _queue;
    std::thread _thread;
};

} // namespace platform
