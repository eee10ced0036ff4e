/* A preloaded stand-in for a busy disk: every fsync and fdatasync sleeps SLOW_FSYNC_MS (50) first. Each is logged to
 * SLOW_FSYNC_LOG with its thread, whether that is the process's first (the game's) thread, and the monotonic clock in
 * nanoseconds at its start and end, and last the file that the descriptor names. With FAIL_FOLDER_SYNC set, the sync of
 * a folder then fails with EIO, after the change in it, as a file system that cannot keep a rename does. Used by
 * adopt-disk.sh, game-thread-fsyncs.sh and gift-kill.sh. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static long long Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void Note(int fd, long long start, long long end) {
    const char* name = getenv("SLOW_FSYNC_LOG");
    if (!name)
        return;
    FILE* log = fopen(name, "a");
    if (!log)
        return;
    const long thread = syscall(SYS_gettid);
    char link[64];
    char file[4096] = "?";
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, file, sizeof file - 1);
    if (length > 0)
        file[length] = '\0';
    fprintf(log, "fsync %ld %d %lld %lld %s\n", thread, thread == getpid(), start, end, file);
    fclose(log);
}

static int Slowed(int (*real)(int), int fd) {
    const long long start = Now();
    const char* delay = getenv("SLOW_FSYNC_MS");
    const long milliseconds = delay ? atol(delay) : 50;
    const struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, NULL);
    int result = real(fd);
    Note(fd, start, Now());
    struct stat status;
    if (result == 0 && getenv("FAIL_FOLDER_SYNC") && fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        result = -1;
    }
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
