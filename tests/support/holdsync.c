// SPDX-License-Identifier: GPL-3.0-or-later
/* A disk that finishes a write only when the test says so, for a program started with
 * LD_PRELOAD naming this library: fsync and fdatasync of a file in the folder
 * FLOATCAP_HOLD_FOLDER, or whose path begins with one of the colon-separated
 * FLOATCAP_HOLD_PATHS, say "holding <path>" on standard error, then wait until the test writes
 * into the FIFO FLOATCAP_HOLD_FIFO. Other files flush as they always do. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int held(const char *path)
{
    const char *folder = getenv("FLOATCAP_HOLD_FOLDER");
    if (folder && *folder) {
        const size_t length = strlen(folder);
        if (strncmp(path, folder, length) == 0 && path[length] == '/')
            return 1;
    }
    const char *prefixes = getenv("FLOATCAP_HOLD_PATHS");
    while (prefixes && *prefixes) {
        const char *end = strchrnul(prefixes, ':');
        const size_t length = (size_t)(end - prefixes);
        if (length && strncmp(path, prefixes, length) == 0)
            return 1;
        prefixes = *end ? end + 1 : end;
    }
    return 0;
}

static void hold(int fd)
{
    const char *fifo = getenv("FLOATCAP_HOLD_FIFO");
    if (!fifo)
        return;
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return;
    path[length] = '\0';
    if (!held(path))
        return;
    dprintf(STDERR_FILENO, "holding %s\n", path);
    /* Opening blocks until the test opens the FIFO to write; reading until it has written. */
    int release;
    while ((release = open(fifo, O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
    if (release < 0)
        return;
    char byte;
    while (read(release, &byte, 1) < 0 && errno == EINTR) {
    }
    close(release);
}

int fsync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    hold(fd);
    return real(fd);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    hold(fd);
    return real(fd);
}
