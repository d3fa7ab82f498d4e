// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What reaches the screen, seen from the X server: presses a key (XTEST) in the
// window that has the keyboard, then listens to the server's damage on a window for
// a while and prints every frame drawn there. A frame is a burst of drawing: the
// rectangles of one flush of a program reach the window one right after the other,
// though a busy server may take them in two goes, so damage heard less than `--burst`
// ms (default 6, under half a 60 Hz frame) after the one before belongs to the same
// frame. Times are those at
// which the damage is heard, in milliseconds after the key was sent: the server's
// own time stamps lag while it is busy, and say nothing finer than when it last woke.
// Output: "key <the system's monotonic clock at the key, ms>", then one line per
// frame, "frame <ms after the key when its last rectangle was heard> <pixels drawn>
// <rectangles>".
//   frame_watch <window id> <seconds> [key [--burst ms]]
// The key is a name such as "space", "ctrl+n", "Left" or a letter; without one the
// time counts from the start of the watch.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

// The few keys the benchmarks press, by the names xdotool gives them.
std::optional<xcb_keysym_t> KeySym(const std::string &name)
{
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return xcb_keysym_t(name[0]);
    struct Named {
        const char *name;
        xcb_keysym_t sym;
    };
    static const Named named[] = {{"space", 0x20},    {"Return", 0xff0d}, {"Left", 0xff51},      {"Up", 0xff52},
                                  {"Right", 0xff53},  {"Down", 0xff54},   {"ctrl", 0xffe3},      {"shift", 0xffe1},
                                  {"Escape", 0xff1b}, {"F4", 0xffc1},     {"Control_L", 0xffe3}, {"Shift_L", 0xffe1}};
    for (const Named &n : named)
        if (name == n.name)
            return n.sym;
    return std::nullopt;
}

xcb_keycode_t KeyCode(xcb_connection_t *c, xcb_keysym_t sym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = Own(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    for (int code = 0; code < count; ++code)
        for (int i = 0; i < perCode; ++i)
            if (syms[code * perCode + i] == sym)
                return xcb_keycode_t(setup->min_keycode + code);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame_watch <window id> <seconds> [key [--burst ms]]\n");
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const double seconds = std::atof(argv[2]);
    const std::string key = argc > 3 ? argv[3] : "";
    int burst = 6;
    for (int i = 4; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--burst") == 0)
            burst = std::atoi(argv[i + 1]);

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "frame_watch: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "frame_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    // The version must be asked before the extension is used.
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));

    // Every rectangle drawn on the window, as it is drawn.
    const xcb_damage_damage_t watch = xcb_generate_id(c);
    if (auto error = Own(xcb_request_check(
            c, xcb_damage_create_checked(c, watch, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES)))) {
        std::fprintf(stderr, "frame_watch: cannot watch window 0x%x (error %d)\n", window, error->error_code);
        return 1;
    }
    // A new damage object first reports the whole window: not a frame. The check above
    // waited for the server, so that report has come; it is dropped.
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        std::free(e);

    std::vector<xcb_generic_event_t *> events;
    std::vector<long> received; // when each was heard, in ms after the key
    const auto sent = std::chrono::steady_clock::now();
    if (!key.empty()) {
        std::vector<xcb_keycode_t> codes;
        std::size_t from = 0;
        while (from <= key.size()) {
            const std::size_t plus = key.find('+', from);
            const std::string part = key.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
            const std::optional<xcb_keysym_t> sym = KeySym(part);
            const xcb_keycode_t code = sym ? KeyCode(c, *sym) : 0;
            if (code == 0) {
                std::fprintf(stderr, "frame_watch: unknown key %s\n", part.c_str());
                return 2;
            }
            codes.push_back(code);
            if (plus == std::string::npos)
                break;
            from = plus + 1;
        }
        for (xcb_keycode_t code : codes)
            xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_flush(c);
    std::printf("key %.3f\n", std::chrono::duration<double, std::milli>(sent.time_since_epoch()).count());

    // Listen until the time is up.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            events.push_back(e);
            received.push_back(
                long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent)
                         .count()));
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            break;
        poll(&fd, 1, int(left.count()));
    }

    struct Frame {
        long at = 0;
        long long pixels = 0;
        int rectangles = 0;
    };
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < events.size(); ++i) {
        xcb_generic_event_t *e = events[i];
        if ((e->response_type & 0x7f) == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto *d = reinterpret_cast<const xcb_damage_notify_event_t *>(e);
            if (d->drawable == window) {
                if (frames.empty() || received[i] - frames.back().at > burst)
                    frames.push_back(Frame{received[i], 0, 0});
                frames.back().at = received[i];
                frames.back().pixels += (long long)d->area.width * d->area.height;
                ++frames.back().rectangles;
            }
        }
        std::free(e);
    }
    for (const Frame &f : frames)
        std::printf("frame %ld %lld %d\n", f.at, f.pixels, f.rectangles);
    xcb_damage_destroy(c, watch);
    xcb_disconnect(c);
    return 0;
}
