/* A preloaded stand-in for a disk that fails one call and then answers again: the FAIL_NTH (1) call of the kind
 * FAIL_CALL (open, stat, fstat or read) on a file whose name, or the name of the file that its descriptor reads, ends
 * in /FAIL_NAME fails once with errno FAIL_ERRNO (5, EIO). "open" counts open and openat, "stat" stat and lstat, and
 * "read" read and pread; every variant of each. When it has failed, it adds a line to FAIL_LOG if that is set. Used by
 * passing-errors.sh. */
#define _GNU_SOURCE
#include "descriptor-path.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int count;
static int hasFailed;

static int EndsWithName(const char* path) {
    const char* name = getenv("FAIL_NAME");
    if (!path || !name)
        return 0;
    const size_t length = strlen(path);
    const size_t nameLength = strlen(name);
    return length > nameLength && path[length - nameLength - 1] == '/' && strcmp(path + length - nameLength, name) == 0;
}

static int IsOfDescriptor(int fd) {
    char path[4096];
    return DescriptorPath(fd, path, sizeof path) && EndsWithName(path);
}

/* Whether this call is the one to fail; it then sets errno. The path is looked at only while the call may fail. */
static int ShouldFail(const char* kind, const char* path, int fd) {
    const char* wanted = getenv("FAIL_CALL");
    if (hasFailed || !wanted || strcmp(wanted, kind) != 0)
        return 0;
    if (!(path ? EndsWithName(path) : IsOfDescriptor(fd)))
        return 0;
    const char* nth = getenv("FAIL_NTH");
    if (__atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST) != (nth ? atoi(nth) : 1))
        return 0;
    if (__atomic_exchange_n(&hasFailed, 1, __ATOMIC_SEQ_CST))
        return 0;
    const char* number = getenv("FAIL_ERRNO");
    const char* logName = getenv("FAIL_LOG");
    FILE* log = logName ? fopen(logName, "a") : NULL;
    if (log) {
        fprintf(log, "failed %s of %s\n", kind, path ? path : getenv("FAIL_NAME"));
        fclose(log);
    }
    errno = number ? atoi(number) : EIO;
    return 1;
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
}

#define OPEN(name)                                                                                                     \
    int name(const char* path, int flags, ...) {                                                                       \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = ModeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        return ShouldFail("open", path, -1) ? -1 : REAL(name)(path, flags, mode);                                      \
    }
#define OPENAT(name)                                                                                                   \
    int name(int folder, const char* path, int flags, ...) {                                                           \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = ModeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        return ShouldFail("open", path, -1) ? -1 : REAL(name)(folder, path, flags, mode);                              \
    }
OPEN(open)
OPEN(open64)
OPENAT(openat)
OPENAT(openat64)

#define STAT(name, type)                                                                                               \
    int name(const char* path, struct type* status) {                                                                  \
        return ShouldFail("stat", path, -1) ? -1 : REAL(name)(path, status);                                           \
    }
STAT(stat, stat)
STAT(stat64, stat64)
STAT(lstat, stat)
STAT(lstat64, stat64)

#define FSTAT(name, type)                                                                                              \
    int name(int fd, struct type* status) {                                                                            \
        return ShouldFail("fstat", NULL, fd) ? -1 : REAL(name)(fd, status);                                            \
    }
FSTAT(fstat, stat)
FSTAT(fstat64, stat64)

ssize_t read(int fd, void* bytes, size_t size) {
    return ShouldFail("read", NULL, fd) ? -1 : REAL(read)(fd, bytes, size);
}

#define PREAD(name, offset)                                                                                            \
    ssize_t name(int fd, void* bytes, size_t size, offset at) {                                                        \
        return ShouldFail("read", NULL, fd) ? -1 : REAL(name)(fd, bytes, size, at);                                    \
    }
PREAD(pread, off_t)
PREAD(pread64, off64_t)
