/* For the preloaded stand-ins of a disk: the path of the file that a descriptor reads, as the system names it. */
#pragma once

#include <stdio.h>
#include <unistd.h>

/* Writes the path into `path` of `size` bytes and gives its length, or 0 where the system names none. */
static size_t DescriptorPath(int fd, char* path, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, size - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return (size_t)length;
}
