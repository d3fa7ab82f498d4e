// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under test (LD_PRELOAD), it makes one folder look like
// a full disk: every write to a regular file under it fails with ENOSPC, as on a
// full filesystem, for a test that cannot mount a small one (mounting needs root).
// Dormant unless VELLOMAR_FULL_DISK names the folder; read at each write, so a
// test may fill and free the disk while it runs.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool UnderFullFolder(int fd)
{
    const char *folder = std::getenv("VELLOMAR_FULL_DISK");
    if (!folder || !*folder)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    const std::size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 && path[length] == '/';
}

} // namespace

extern "C" ssize_t write(int fd, const void *buffer, std::size_t count)
{
    using Write = ssize_t (*)(int, const void *, std::size_t);
    static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (count > 0 && UnderFullFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, buffer, count);
}
