// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test: a test runs only in the private session that tests/support/session
// (or wayland-session, desktop-session) gives it, whose folders it may fill and remove. Run by
// hand outside one, it would write the user's own settings, state and files; it refuses to.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

bool inSession()
{
    const char *root = std::getenv("FLOATCAP_TEST_SESSION");
    if (!root || root[0] != '/')
        return false;
    const size_t length = std::strlen(root);
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char *value = std::getenv(name);
        if (!value || std::strncmp(value, root, length) != 0 || value[length] != '/')
            return false;
    }
    return true;
}

[[maybe_unused]] const bool checked = [] {
    if (inSession())
        return true;
    const char *name = program_invocation_short_name;
    std::fprintf(stderr,
                 "%s: a test runs only in a session of its own, with a private home, XDG "
                 "folders and display, so that it never touches your settings and files.\n"
                 "Run it from the build folder with ctest (ctest -N lists the tests):\n"
                 "  ctest --output-on-failure -R %s\n"
                 "or, for one function, through the session script its test uses, as "
                 "docs/CONTRIBUTING.md shows:\n"
                 "  FLOATCAP_BIN_DIR=$PWD/bin FLOATCAP_SOURCE_DIR=.. ../tests/support/session "
                 "[--x11] -- bin/%s FUNCTION\n"
                 "(tests/support/wayland-session and desktop-session for the Wayland, GNOME and "
                 "KDE tests).\n",
                 name, name, name);
    std::exit(2);
}();

} // namespace
