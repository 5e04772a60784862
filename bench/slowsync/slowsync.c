// SPDX-License-Identifier: GPL-3.0-or-later
// fsync and fdatasync that take a second each (FLOATCAP_SLOWSYNC_MS milliseconds), as on a disk
// busy with a large write, for a program started with LD_PRELOAD naming this library.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <time.h>

static void wait_a_while(void)
{
    const char *text = getenv("FLOATCAP_SLOWSYNC_MS");
    const long ms = text ? atol(text) : 1000;
    struct timespec left = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

int fsync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    wait_a_while();
    return real(fd);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    wait_a_while();
    return real(fd);
}
