#include "os/linux/x11_window_enumerator.h"

#ifdef __linux__

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace orvo::os {

namespace {

// Longest title read, in 32-bit units of the property protocol (4 KiB of UTF-8).
constexpr uint32_t kTitleLongs = 1024;

struct Connection {
    explicit Connection(const char* name) : c(xcb_connect(name, &screen)) {}
    ~Connection() {
        if (c)
            xcb_disconnect(c);
    }
    bool usable() const { return c && !xcb_connection_has_error(c); }
    xcb_connection_t* c = nullptr;
    int screen = 0;
};

xcb_window_t rootWindow(xcb_connection_t* c, int screenNumber) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

struct Atoms {
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t wmPid = XCB_ATOM_NONE;
    xcb_atom_t wmName = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
};

Atoms internAtoms(xcb_connection_t* c) {
    const char* names[] = {"_NET_CLIENT_LIST", "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING"};
    xcb_intern_atom_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    xcb_atom_t found[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookies[i], nullptr)) {
            found[i] = r->atom;
            std::free(r);
        }
    }
    return Atoms{found[0], found[1], found[2], found[3]};
}

// The value of a property of the wanted kind, or nothing (missing, wrong kind, window gone).
struct Property {
    explicit Property(xcb_get_property_reply_t* r) : reply(r) {}
    ~Property() { std::free(reply); }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    bool has(uint8_t format) const {
        return reply && reply->format == format && xcb_get_property_value_length(reply) > 0;
    }
    int length() const { return reply ? xcb_get_property_value_length(reply) : 0; }
    const void* value() const { return xcb_get_property_value(reply); }
    xcb_get_property_reply_t* reply;
};

Property fetch(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, &error);
    std::free(error);
    return Property(reply);
}

std::string text(const Property& p) {
    if (!p.has(8))
        return {};
    std::string s(static_cast<const char*>(p.value()), static_cast<size_t>(p.length()));
    return s.substr(0, s.find('\0'));
}

// WM_NAME in STRING encoding is Latin-1; widen it to UTF-8.
std::string latin1ToUtf8(const std::string& in) {
    std::string out;
    for (unsigned char ch : in) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

} // namespace

X11WindowEnumerator::X11WindowEnumerator(std::string displayName) : m_display(std::move(displayName)) {}

std::vector<TopLevelWindow> X11WindowEnumerator::topLevelWindows() {
    std::vector<TopLevelWindow> out;
    if (m_display.empty()) {
        const char* env = std::getenv("DISPLAY");
        if (!env || !*env)
            return out;
    }
    Connection conn(m_display.empty() ? nullptr : m_display.c_str());
    if (!conn.usable())
        return out;
    xcb_connection_t* c = conn.c;
    const xcb_window_t root = rootWindow(c, conn.screen);
    const Atoms atoms = internAtoms(c);
    if (root == XCB_WINDOW_NONE || atoms.clientList == XCB_ATOM_NONE)
        return out;

    const Property list =
        fetch(c, xcb_get_property(c, 0, root, atoms.clientList, XCB_ATOM_WINDOW, 0, UINT32_MAX / 4));
    if (!list.has(32))
        return out;
    const auto* windows = static_cast<const xcb_window_t*>(list.value());
    const size_t count = static_cast<size_t>(list.length());

    // Pipelined: every request goes out before the first reply is read.
    struct Pending {
        xcb_get_property_cookie_t pid, netName, wmName;
    };
    std::vector<Pending> pending;
    pending.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        pending.push_back(
            {xcb_get_property(c, 0, windows[i], atoms.wmPid, XCB_ATOM_CARDINAL, 0, 1),
             xcb_get_property(c, 0, windows[i], atoms.wmName, atoms.utf8, 0, kTitleLongs),
             xcb_get_property(c, 0, windows[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, kTitleLongs)});
    }
    for (const Pending& p : pending) {
        const Property pid = fetch(c, p.pid);
        const Property netName = fetch(c, p.netName);
        const Property wmName = fetch(c, p.wmName);
        if (!pid.has(32))
            continue; // a window that does not say whose it is
        TopLevelWindow w;
        w.pid = *static_cast<const uint32_t*>(pid.value());
        w.title = text(netName);
        if (w.title.empty())
            w.title = latin1ToUtf8(text(wmName));
        out.push_back(std::move(w));
    }
    return out;
}

} // namespace orvo::os

#endif
