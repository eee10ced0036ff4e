/* A preloaded stand-in for a busy disk: every fsync and fdatasync sleeps SLOW_FSYNC_MS (50) first. Each is logged to
 * SLOW_FSYNC_LOG with its thread, whether that is the process's first (the game's) thread, and the monotonic clock in
 * nanoseconds at its start and end. Used by adopt-disk.sh. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static long long Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void Note(long long start, long long end) {
    const char* name = getenv("SLOW_FSYNC_LOG");
    if (!name)
        return;
    FILE* log = fopen(name, "a");
    if (!log)
        return;
    const long thread = syscall(SYS_gettid);
    fprintf(log, "fsync %ld %d %lld %lld\n", thread, thread == getpid(), start, end);
    fclose(log);
}

static int Slowed(int (*real)(int), int fd) {
    const long long start = Now();
    const char* delay = getenv("SLOW_FSYNC_MS");
    const long milliseconds = delay ? atol(delay) : 50;
    const struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, NULL);
    const int result = real(fd);
    Note(start, Now());
    return result;
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    return Slowed(real, fd);
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    return Slowed(real, fd);
}
