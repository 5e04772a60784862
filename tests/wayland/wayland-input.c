// SPDX-License-Identifier: GPL-3.0-or-later
// Input for a headless compositor, which has no devices of its own: a virtual pointer and a
// virtual keyboard with the standard US keymap, or KWin's fake input (which KWin offers only
// to a program whose desktop entry asks for org_kde_kwin_fake_input).
//
//   wayland-input drag X1 Y1 X2 Y2 [KEY]  press the left button at one point, release at the
//                                         other; KEY (ctrl, shift, ...) held from before the
//                                         press until after the release
//   wayland-input hold X1 Y1 X2 Y2 [KEY]  the same, the button and KEY still held at the end
//   wayland-input let-go [KEY]            release the button, then KEY, where the pointer is
//   wayland-input click X Y
//   wayland-input key COMBO...         e.g. Escape, ctrl+plus, shift+Right, ctrl+w
//
// Coordinates are in the layout of a WIDTHxHEIGHT output (FLOATCAP_OUTPUT_SIZE, 1920x1080).
#define _GNU_SOURCE
#include "fake-input-client-protocol.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

struct input
{
    struct wl_display *display;
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *pointers;
    struct zwp_virtual_keyboard_manager_v1 *keyboards;
    struct zwlr_virtual_pointer_v1 *pointer;
    struct zwp_virtual_keyboard_v1 *keyboard;
    struct org_kde_kwin_fake_input *fake;
    struct xkb_keymap *keymap;
    struct xkb_state *state;
    unsigned width, height;
};

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    struct input *in = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !in->seat)
        in->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        in->pointers =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        in->keyboards =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        in->fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

// The input comes at a hand's pace, an event every 30 ms or more: this is the speed of
// the input, not a wait for anything. Faster than hands go, a key let go and pressed again
// in the same millisecond reads as a key held down, and a compositor's own move, which
// starts from where the pointer is when the client hands it over, misses the way.
static void at_hand_pace(long ms)
{
    struct timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    next.tv_nsec += ms * 1000000L;
    if (next.tv_nsec >= 1000000000L) {
        next.tv_nsec -= 1000000000L;
        ++next.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL);
}

// The compositor has taken the event in and passed it on; the next comes at a hand's pace.
static void settle(struct input *in)
{
    wl_display_roundtrip(in->display);
    at_hand_pace(30);
}

static void move_to(struct input *in, unsigned x, unsigned y)
{
    if (in->fake) {
        org_kde_kwin_fake_input_pointer_motion_absolute(in->fake, wl_fixed_from_int((int)x),
                                                        wl_fixed_from_int((int)y));
        settle(in);
        return;
    }
    zwlr_virtual_pointer_v1_motion_absolute(in->pointer, now_ms(), x, y, in->width, in->height);
    zwlr_virtual_pointer_v1_frame(in->pointer);
    settle(in);
}

static void button(struct input *in, int pressed)
{
    if (in->fake) {
        org_kde_kwin_fake_input_button(in->fake, BTN_LEFT, pressed ? 1 : 0);
        settle(in);
        return;
    }
    zwlr_virtual_pointer_v1_button(in->pointer, now_ms(), BTN_LEFT, pressed ? 1 : 0);
    zwlr_virtual_pointer_v1_frame(in->pointer);
    settle(in);
}

static int setup_keyboard(struct input *in)
{
    struct xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const struct xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    in->keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(context);
    if (!in->keymap)
        return -1;
    in->state = xkb_state_new(in->keymap);
    char *text = xkb_keymap_get_as_string(in->keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = strlen(text) + 1;
    int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size) {
        free(text);
        return -1;
    }
    free(text);
    if (in->fake) {
        close(fd);
        return 0;
    }
    in->keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(in->keyboards, in->seat);
    zwp_virtual_keyboard_v1_keymap(in->keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    close(fd);
    settle(in);
    return 0;
}

// The key (an xkb keycode) that gives the keysym, and whether it needs Shift.
static xkb_keycode_t find_key(struct input *in, xkb_keysym_t sym, int *shifted)
{
    for (xkb_keycode_t code = xkb_keymap_min_keycode(in->keymap);
         code <= xkb_keymap_max_keycode(in->keymap); ++code) {
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t *syms;
            int n = xkb_keymap_key_get_syms_by_level(in->keymap, code, 0, level, &syms);
            for (int i = 0; i < n; ++i)
                if (syms[i] == sym) {
                    *shifted = level == 1;
                    return code;
                }
        }
    }
    return 0;
}

static void send_key(struct input *in, xkb_keycode_t code, int pressed)
{
    if (in->fake) {
        org_kde_kwin_fake_input_keyboard_key(in->fake, code - 8, pressed ? 1 : 0);
        settle(in);
        return;
    }
    zwp_virtual_keyboard_v1_key(in->keyboard, now_ms(), code - 8, pressed ? 1 : 0);
    xkb_state_update_key(in->state, code, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(
        in->keyboard, xkb_state_serialize_mods(in->state, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(in->state, XKB_STATE_LAYOUT_EFFECTIVE));
    settle(in);
}

// The key of a name as combos spell it ("ctrl", "Escape", "plus"), 0 for none.
static xkb_keycode_t named_key(struct input *in, const char *part, int *shifted)
{
    const char *name = part;
    if (strcasecmp(part, "ctrl") == 0)
        name = "Control_L";
    else if (strcasecmp(part, "shift") == 0)
        name = "Shift_L";
    else if (strcasecmp(part, "alt") == 0)
        name = "Alt_L";
    xkb_keysym_t sym = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
    if (sym == XKB_KEY_NoSymbol)
        sym = xkb_keysym_from_name(name, XKB_KEYSYM_CASE_INSENSITIVE);
    *shifted = 0;
    return sym == XKB_KEY_NoSymbol ? 0 : find_key(in, sym, shifted);
}

// The key held through a drag, with the keyboard set up for it.
static xkb_keycode_t held_key(struct input *in, const char *name)
{
    int shifted = 0;
    const xkb_keycode_t code = setup_keyboard(in) == 0 ? named_key(in, name, &shifted) : 0;
    if (!code)
        fprintf(stderr, "wayland-input: no key for \"%s\"\n", name);
    return code;
}

// "ctrl+shift+Right": modifiers held around the last key, released in reverse.
static int press_combo(struct input *in, const char *combo)
{
    char copy[128];
    snprintf(copy, sizeof copy, "%s", combo);
    xkb_keycode_t held[8];
    int count = 0;
    char *save = NULL;
    for (char *part = strtok_r(copy, "+", &save); part; part = strtok_r(NULL, "+", &save)) {
        int shifted = 0;
        xkb_keycode_t code = named_key(in, part, &shifted);
        if (!code || count >= 6) {
            fprintf(stderr, "wayland-input: no key for \"%s\"\n", part);
            return -1;
        }
        if (shifted)
            held[count++] = find_key(in, XKB_KEY_Shift_L, &shifted);
        held[count++] = code;
    }
    for (int i = 0; i < count; ++i)
        send_key(in, held[i], 1);
    for (int i = count - 1; i >= 0; --i)
        send_key(in, held[i], 0);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: wayland-input drag|hold X1 Y1 X2 Y2 [KEY] | let-go [KEY] | click X "
                        "Y | move X Y | "
                        "key COMBO...\n");
        return 2;
    }
    struct input in = {0};
    in.width = 1920, in.height = 1080;
    const char *size = getenv("FLOATCAP_OUTPUT_SIZE");
    if (size && sscanf(size, "%ux%u", &in.width, &in.height) != 2)
        in.width = 1920, in.height = 1080;
    in.display = wl_display_connect(NULL);
    if (!in.display) {
        fprintf(stderr, "wayland-input: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(in.display);
    wl_registry_add_listener(registry, &registry_listener, &in);
    wl_display_roundtrip(in.display);
    if (in.fake && !(in.pointers && in.keyboards)) {
        org_kde_kwin_fake_input_authenticate(in.fake, "Floatcap tests", "test input");
    } else if (!in.seat || !in.pointers || !in.keyboards) {
        fprintf(stderr, "wayland-input: the compositor offers no virtual input\n");
        return 1;
    } else {
        in.fake = NULL;
    }

    int status = 0;
    if (strcmp(argv[1], "key") == 0) {
        if (setup_keyboard(&in) != 0) {
            fprintf(stderr, "wayland-input: cannot build the keymap\n");
            return 1;
        }
        for (int i = 2; i < argc && status == 0; ++i)
            status = press_combo(&in, argv[i]);
    } else if ((strcmp(argv[1], "drag") == 0 || strcmp(argv[1], "hold") == 0) &&
               (argc == 6 || argc == 7)) {
        const int x1 = atoi(argv[2]), y1 = atoi(argv[3]), x2 = atoi(argv[4]), y2 = atoi(argv[5]);
        xkb_keycode_t held = 0;
        if (argc == 7 && !(held = held_key(&in, argv[6])))
            return 1;
        if (!in.fake)
            in.pointer =
                zwlr_virtual_pointer_manager_v1_create_virtual_pointer(in.pointers, in.seat);
        move_to(&in, x1, y1);
        if (held)
            send_key(&in, held, 1);
        button(&in, 1);
        for (int step = 1; step <= 8; ++step) {
            at_hand_pace(15);
            move_to(&in, x1 + (x2 - x1) * step / 8, y1 + (y2 - y1) * step / 8);
        }
        if (strcmp(argv[1], "drag") == 0) {
            button(&in, 0);
            if (held)
                send_key(&in, held, 0);
        }
    } else if (strcmp(argv[1], "let-go") == 0 && (argc == 2 || argc == 3)) {
        xkb_keycode_t held = 0;
        if (argc == 3 && !(held = held_key(&in, argv[2])))
            return 1;
        if (!in.fake)
            in.pointer =
                zwlr_virtual_pointer_manager_v1_create_virtual_pointer(in.pointers, in.seat);
        button(&in, 0);
        if (held)
            send_key(&in, held, 0);
    } else if (strcmp(argv[1], "click") == 0 && argc == 4) {
        if (!in.fake)
            in.pointer =
                zwlr_virtual_pointer_manager_v1_create_virtual_pointer(in.pointers, in.seat);
        move_to(&in, atoi(argv[2]), atoi(argv[3]));
        button(&in, 1);
        button(&in, 0);
    } else if (strcmp(argv[1], "move") == 0 && argc == 4) {
        if (!in.fake)
            in.pointer =
                zwlr_virtual_pointer_manager_v1_create_virtual_pointer(in.pointers, in.seat);
        move_to(&in, atoi(argv[2]), atoi(argv[3]));
    } else {
        fprintf(stderr, "wayland-input: unknown command %s\n", argv[1]);
        status = 2;
    }
    wl_display_roundtrip(in.display);
    wl_display_disconnect(in.display);
    return status == 0 ? 0 : status;
}
