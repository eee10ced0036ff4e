/*
 * Waits on a thread of its own for signals, new files and the request to stop, and pushes SDL
 * events for the first two. Each source is a descriptor, so a single poll covers all three.
 */
#include "platform/desktop/Doorbell.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>

#include <array>
#include <csignal>

namespace platform {
namespace {

/// Counts the signals caught. It stays open for as long as the handlers are in place, which is for good.
int caughtSignals = -1;

void NoteSignal(int) {
    // The handler may interrupt code that is about to read errno, so it is put back.
    const int interruptedErrno = errno;
    eventfd_write(caughtSignals, 1);
    errno = interruptedErrno;
}

void PushIfRung(const pollfd& source, std::uint32_t eventType) {
    std::array<char, 4096> discarded;
    // Reading empties the source; otherwise poll would return again at once. Several changes read
    // together make one event.
    if (!source.revents || ::read(source.fd, discarded.data(), discarded.size()) <= 0)
        return;
    SDL_Event event{};
    event.type = eventType;
    SDL_PushEvent(&event);
}

} // namespace

void Doorbell::CatchSignals() {
    // Non-blocking, so that a write in the signal handler can never hang.
    if (caughtSignals < 0)
        caughtSignals = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, NoteSignal);
    // Writing to a closed pipe or socket then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

Doorbell::Doorbell(const std::filesystem::path& dataFolder)
    : _folderEventType(SDL_RegisterEvents(1)),
      _folderChanges(inotify_init1(IN_CLOEXEC)),
      _stopRequests(eventfd(0, EFD_CLOEXEC)) {
    // Reports files renamed into the folder, not those still being written there.
    inotify_add_watch(_folderChanges.number(), dataFolder.c_str(), IN_MOVED_TO);
    _listener = std::thread(&Doorbell::Listen, this);
}

Doorbell::~Doorbell() {
    eventfd_write(_stopRequests.number(), 1);
    _listener.join();
}

void Doorbell::Listen() const {
    std::array<pollfd, 3> sources{
        {{caughtSignals, POLLIN}, {_folderChanges.number(), POLLIN}, {_stopRequests.number(), POLLIN}}};
    const auto& [signals, folder, stop] = sources;
    while (!stop.revents) {
        // A failed poll, such as one that a signal interrupts, is tried again.
        if (::poll(sources.data(), sources.size(), -1) < 0)
            continue;
        PushIfRung(signals, SDL_QUIT);
        PushIfRung(folder, _folderEventType);
    }
}

} // namespace platform
