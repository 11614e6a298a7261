#pragma once
// Qt ends the program with an abort when its X11 platform cannot reach the
// display. The program looks first, and leaves with a plain message instead.

#include <string>
#include <utility>

namespace vcl {

// The environment that decides which platform Qt starts (null: not set).
struct PlatformEnvironment {
    const char *qpaPlatform = nullptr;     // QT_QPA_PLATFORM
    const char *display = nullptr;         // DISPLAY
    const char *waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char *sessionType = nullptr;     // XDG_SESSION_TYPE
};

// True when Qt would start on X11 and nothing else: the platform is named
// xcb (every entry of a fallback list), or none is named and nothing points
// to a Wayland session.
bool StartsOnX11(const PlatformEnvironment &environment);

// "PROGRAM: cannot open display NAME", control characters escaped (\xNN),
// the program named by its file name alone.
std::string CannotOpenDisplayMessage(const char *programPath, const char *display);

// The connection the check made, held until Qt has made its own: an X
// server whose last client leaves starts afresh, and refuses new clients
// meanwhile.
class DisplayProbe {
public:
    DisplayProbe() = default;
    explicit DisplayProbe(void *connection) : connection_(connection) {}
    DisplayProbe(DisplayProbe &&other) noexcept : connection_(std::exchange(other.connection_, nullptr)) {}
    DisplayProbe &operator=(DisplayProbe &&) = delete;
    ~DisplayProbe();

private:
    void *connection_ = nullptr;  // an xcb_connection_t
};

// When Qt would start on X11 and the display cannot be opened, says so on
// standard error and ends the program with status 1.
[[nodiscard]] DisplayProbe ExitUnlessDisplayOpens(const char *programPath);

}  // namespace vcl
