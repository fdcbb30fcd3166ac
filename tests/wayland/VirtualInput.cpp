// A virtual keyboard and pointer on a wlroots compositor, driven by lines
// on standard input, for the Wayland test:
//
//   key CODE          press and release an evdev key
//   press CODE        press it;  release CODE  release it
//   mods MASK         the depressed modifiers (1 Shift, 4 Control, 8 Alt)
//   point X Y W H     the pointer to X, Y of an output W x H
//   click             the left button pressed and released
//
// Each line is answered "ok" once the compositor has it.
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Filled by Announced while the first roundtrip runs; a member still null after it was not offered
// by the compositor.
struct TGlobals {
    wl_seat* Seat = nullptr;
    zwp_virtual_keyboard_manager_v1* Keyboards = nullptr;
    zwlr_virtual_pointer_manager_v1* Pointers = nullptr;
};

// Called once for each global the compositor has. It binds the three that are needed, at version
// 1, and passes over the rest. With several seats the last one announced is kept.
void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto& globals = *static_cast<TGlobals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        globals.Seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals.Keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals.Pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

// Does nothing, but must be there: libwayland aborts the client when an event meets a null
// handler.
void Removed(void*, wl_registry*, uint32_t) {}

// libwayland keeps the pointer to this table and does not copy it, so it must live as long as the
// registry.
const wl_registry_listener kRegistryListener = {Announced, Removed};

// Event times in milliseconds from a steady clock, so they do not jump when the system time is
// set. The cut to 32 bits wraps after some 49 days; only differences matter.
uint32_t Now() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The US layout, handed over in a sealed memory file as the protocol wants.
bool SendKeymap(zwp_virtual_keyboard_v1* keyboard) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    // Each step is skipped when the one before gave null, so any failure ends in the same clean-up
    // and returns false. The unref calls below accept null.
    xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    bool sent = false;
    if (text) {
        // The size counts the terminating zero, which belongs to the keymap text handed over.
        const size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("zolvex-keymap", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size)) {
            zwp_virtual_keyboard_v1_keymap(keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd, static_cast<uint32_t>(size));
            sent = true;
        }
        // Closing is right even after a successful request: libwayland duplicates the descriptor
        // when it queues the request.
        if (fd >= 0) close(fd);
        std::free(text);
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return sent;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "virtual-input: no Wayland display\n";
        return 1;
    }
    TGlobals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // The compositor answers the roundtrip only after it has announced its globals, so the members
    // of globals are settled when this returns.
    wl_display_roundtrip(display);
    if (!globals.Seat || !globals.Keyboards || !globals.Pointers) {
        std::cerr << "virtual-input: the compositor offers no seat, virtual keyboard or virtual pointer\n";
        return 1;
    }
    zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.Keyboards, globals.Seat);
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.Pointers, globals.Seat);
    // The keymap has to come before any key: the protocol treats a key without one as an error,
    // which ends the connection.
    if (!SendKeymap(keyboard)) {
        std::cerr << "virtual-input: no keymap\n";
        return 1;
    }
    wl_display_roundtrip(display);

    std::string line;
    // Runs until standard input is closed, which is the normal way to end the program.
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        uint32_t a = 0, b = 0, c = 0, d = 0;
        // A command without its number fails here, matches no later branch and ends in the error
        // exit: "key" alone gives status 2. Numbers are read as decimal.
        if (command == "key" && words >> a) {
            zwp_virtual_keyboard_v1_key(keyboard, Now(), a, WL_KEYBOARD_KEY_STATE_PRESSED);
            // Makes sure the press has arrived before the 30 ms hold begins, so that press and
            // release are not sent in one batch.
            wl_display_roundtrip(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            zwp_virtual_keyboard_v1_key(keyboard, Now(), a, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (command == "press" && words >> a) {
            zwp_virtual_keyboard_v1_key(keyboard, Now(), a, WL_KEYBOARD_KEY_STATE_PRESSED);
        } else if (command == "release" && words >> a) {
            zwp_virtual_keyboard_v1_key(keyboard, Now(), a, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (command == "mods" && words >> a) {
            // Sets the whole mask, which stays until the next mods line: 5 holds Shift and
            // Control, 0 lets go of everything. The latched and locked modifiers and the layout
            // group stay 0.
            zwp_virtual_keyboard_v1_modifiers(keyboard, a, 0, 0, 0);
        } else if (command == "point" && words >> a >> b >> c >> d) {
            // The position is a fraction of the given extent: "point 300 200 600 400" is the
            // middle of the output.
            zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), a, b, c, d);
            // A frame closes a group of pointer events; the compositor may hold them back until it
            // comes.
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "click") {
            constexpr uint32_t kLeftButton = 0x110;
            zwlr_virtual_pointer_v1_button(pointer, Now(), kLeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            zwlr_virtual_pointer_v1_button(pointer, Now(), kLeftButton, WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (!command.empty()) {
            std::cerr << "virtual-input: cannot read '" << line << "'\n";
            return 2;
        }
        // Waits until the compositor has handled the command's requests, so "ok" is not printed
        // too early. A negative result means a lost connection or a protocol error. A blank line
        // sends nothing and is still answered.
        if (wl_display_roundtrip(display) < 0) {
            std::cerr << "virtual-input: the compositor is gone\n";
            return 1;
        }
        // endl flushes, as a driver reading through a pipe waits for this answer before its next
        // line.
        std::cout << "ok" << std::endl;
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    // Sends the destroy requests out before the connection is closed.
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
