/* A preloaded stand-in for a busy disk: every fsync and fdatasync sleeps SLOW_FSYNC_MS (50) first. Each of them, and
 * each file of a backup that is opened to be written, is logged to SLOW_FSYNC_LOG with its thread, whether that is the
 * process's first (the game's) thread, and the monotonic clock in nanoseconds. Used by adopt-disk.sh. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static long long Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void Note(const char* what, long long start, long long end, const char* path) {
    const char* name = getenv("SLOW_FSYNC_LOG");
    if (!name)
        return;
    FILE* log = fopen(name, "a");
    if (!log)
        return;
    const long thread = syscall(SYS_gettid);
    fprintf(log, "%s %ld %d %lld %lld %s\n", what, thread, thread == getpid(), start, end, path ? path : "-");
    fclose(log);
}

static int Slowed(int (*real)(int), int fd) {
    const long long start = Now();
    const char* delay = getenv("SLOW_FSYNC_MS");
    const long milliseconds = delay ? atol(delay) : 50;
    const struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, NULL);
    const int result = real(fd);
    Note("fsync", start, Now(), NULL);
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

static int Opened(const char* symbol, const char* path, int flags, va_list rest) {
    int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, symbol);
    const mode_t mode = (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
    if ((flags & O_CREAT) && strstr(path, "_alt.data.tmp"))
        Note("open", Now(), Now(), path);
    return real(path, flags, mode);
}

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int result = Opened("open", path, flags, rest);
    va_end(rest);
    return result;
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int result = Opened("open64", path, flags, rest);
    va_end(rest);
    return result;
}
