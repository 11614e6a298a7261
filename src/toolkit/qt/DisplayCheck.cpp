/*
 * Finds out before Qt starts whether the X display can be reached. ExitUnlessDisplayOpens reads
 * the environment, lets StartsOnX11 decide whether the question arises, and tries a connection.
 * Success hands the connection to a DisplayProbe, whose destructor closes it; failure prints the
 * message and exits. The call belongs before the application object is created, and its result
 * must be kept until Qt has connected.
 */
#include "toolkit/qt/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vcl {

namespace {

// A variable that is set but empty counts as not set.
bool IsSet(const char *value)
{
    return value != nullptr && value[0] != '\0';
}

// A platform entry is a name with optional ":arguments".
std::string_view PlatformName(std::string_view entry)
{
    // Without a colon, find gives npos and the whole entry is kept.
    return entry.substr(0, entry.find(':'));
}

// Keeps the message on one line: a newline becomes \x0a. A backslash is doubled so that it can't
// be taken for the start of an escape, and bytes from 0x80 up pass unchanged, which leaves UTF-8
// names readable.
void AppendEscaped(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control
        // character below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
}

}  // namespace

bool StartsOnX11(const PlatformEnvironment &environment)
{
    if (IsSet(environment.qpaPlatform)) {
        // Qt tries the entries of a ';' list in turn: only when each is xcb
        // does a display that cannot be opened end the program.
        std::string_view rest = environment.qpaPlatform;
        // Stays false for a list of separators alone, such as ";", which names no platform.
        bool any = false;
        while (!rest.empty()) {
            const std::size_t end = rest.find(';');
            const std::string_view entry = rest.substr(0, end);
            // Empty entries are skipped: "xcb;;xcb:a" gives true, "xcb;wayland" gives false at its
            // second entry.
            if (!entry.empty()) {
                if (PlatformName(entry) != "xcb")
                    return false;
                any = true;
            }
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
        return any;
    }
    // No platform named: Qt's default is xcb unless the session is Wayland's.
    if (IsSet(environment.waylandDisplay))
        return false;
    return !IsSet(environment.sessionType) || std::string_view(environment.sessionType) != "wayland";
}

std::string CannotOpenDisplayMessage(const char *programPath, const char *display)
{
    std::string_view program = IsSet(programPath) ? programPath : "keskor";
    // "/usr/bin/app" becomes "app"; a path that ends in a slash is kept whole, since nothing would
    // be left of it.
    if (const std::size_t slash = program.rfind('/'); slash != std::string_view::npos && slash + 1 < program.size())
        program.remove_prefix(slash + 1);
    std::string message;
    AppendEscaped(message, program);
    if (!IsSet(display))
        return message + ": cannot open display (DISPLAY is not set)";
    message += ": cannot open display ";
    AppendEscaped(message, display);
    return message;
}

DisplayProbe::~DisplayProbe()
{
    // Null in a probe made by default or moved from, which then has nothing to close.
    if (connection_)
        xcb_disconnect(static_cast<xcb_connection_t *>(connection_));
}

DisplayProbe ExitUnlessDisplayOpens(const char *programPath)
{
    const PlatformEnvironment environment{.qpaPlatform = std::getenv("QT_QPA_PLATFORM"),
                                          .display = std::getenv("DISPLAY"),
                                          .waylandDisplay = std::getenv("WAYLAND_DISPLAY"),
                                          .sessionType = std::getenv("XDG_SESSION_TYPE")};
    if (!StartsOnX11(environment))
        return {};
    // The same connection Qt would make.
    xcb_connection_t *connection = xcb_connect(IsSet(environment.display) ? environment.display : nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so success has to be asked for, and a
    // failed connection must be disconnected as well to free it.
    if (xcb_connection_has_error(connection) == 0)
        return DisplayProbe(connection);
    xcb_disconnect(connection);
    std::fprintf(stderr, "%s\n", CannotOpenDisplayMessage(programPath, environment.display).c_str());
    std::exit(1);
}

}  // namespace vcl
