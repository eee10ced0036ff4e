/* A preloaded stand-in for a disk that runs out of room for a moment. While the file FULL_DISK_MARK exists, each fsync
 * and fdatasync of a file whose name begins with FULL_DISK_FILE (global.data) fails with ENOSPC, as a full disk's does
 * when the bytes cannot be placed; after FULL_DISK_FAILS (2) such failures it deletes the mark, and the disk has room
 * again. Each failure is logged to FULL_DISK_LOG with the file that the descriptor names. Used by gift-kill.sh. */
#define _GNU_SOURCE
#include "descriptor-path.h"

#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int failures;

static int IsFull(int fd) {
    const char* mark = getenv("FULL_DISK_MARK");
    const char* prefix = getenv("FULL_DISK_FILE") ? getenv("FULL_DISK_FILE") : "global.data";
    if (!mark || access(mark, F_OK) != 0)
        return 0;
    char file[4096];
    if (!DescriptorPath(fd, file, sizeof file))
        return 0;
    const char* slash = strrchr(file, '/');
    if (strncmp(slash ? slash + 1 : file, prefix, strlen(prefix)) != 0)
        return 0;
    const char* limit = getenv("FULL_DISK_FAILS");
    if (__atomic_add_fetch(&failures, 1, __ATOMIC_SEQ_CST) >= (limit ? atoi(limit) : 2))
        unlink(mark);
    const char* name = getenv("FULL_DISK_LOG");
    FILE* log = name ? fopen(name, "a") : NULL;
    if (log) {
        fprintf(log, "ENOSPC %s\n", file);
        fclose(log);
    }
    return 1;
}

static int Synced(int (*real)(int), int fd) {
    if (!IsFull(fd))
        return real(fd);
    errno = ENOSPC;
    return -1;
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    return Synced(real, fd);
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    return Synced(real, fd);
}
