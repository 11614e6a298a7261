// Which start-ups look at the display before Qt does, and what the program
// says when it cannot be opened. (The refusal itself is run end to end.)

#include <gtest/gtest.h>

#include "toolkit/qt/DisplayCheck.h"

namespace {

// One row of the table below: the environment at start-up and whether the program is expected to
// start on X11.
struct PlatformCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    vcl::PlatformEnvironment environment;
    bool startsOnX11;
};

class StartsOnX11 : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(StartsOnX11, OnlyWhenQtWouldHaveNoOtherPlatform)
{
    EXPECT_EQ(vcl::StartsOnX11(GetParam().environment), GetParam().startsOnX11);
}

// A platform named in the setting decides first: "xcb" gives true even with a Wayland display, and
// arguments after a colon don't matter. In a list, empty entries are skipped and one other
// platform, before or after xcb, gives false. With no platform named, a Wayland display or session
// gives false even when an X display is set, while an entirely unset environment still counts as
// X11.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartsOnX11,
    ::testing::Values(PlatformCase{"XcbNamed", {.qpaPlatform = "xcb", .display = ":77"}, true},
                      PlatformCase{"XcbWithArguments", {.qpaPlatform = "xcb:nograb"}, true},
                      PlatformCase{"XcbNamedTwice", {.qpaPlatform = "xcb;;xcb"}, true},
                      PlatformCase{"XcbNamedOverWayland", {.qpaPlatform = "xcb", .waylandDisplay = "wayland-0"}, true},
                      PlatformCase{"Offscreen", {.qpaPlatform = "offscreen", .display = ":77"}, false},
                      PlatformCase{"XcbThenOffscreen", {.qpaPlatform = "xcb;offscreen"}, false},
                      PlatformCase{"WaylandThenXcb", {.qpaPlatform = "wayland;xcb"}, false},
                      PlatformCase{"UnsetWithDisplay", {.display = ":77"}, true},
                      PlatformCase{"EmptyWithDisplay", {.qpaPlatform = "", .display = ":77"}, true},
                      PlatformCase{"UnsetWithoutAnyDisplay", {}, true},
                      PlatformCase{"UnsetUnderWayland", {.display = ":0", .waylandDisplay = "wayland-0"}, false},
                      PlatformCase{"UnsetInWaylandSession", {.display = ":0", .sessionType = "wayland"}, false},
                      PlatformCase{"UnsetInX11Session", {.display = ":0", .sessionType = "x11"}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CannotOpenDisplayMessage, NamesProgramAndDisplayWithControlsEscaped)
{
    EXPECT_EQ(vcl::CannotOpenDisplayMessage("/usr/bin/keskor", ":77"), "keskor: cannot open display :77");
    // Control bytes become \x and two hex digits, so newline turns into \x0a, and a backslash is
    // doubled so that it can't be mistaken for an escape. Printable characters such as "]0;x" pass
    // unchanged.
    EXPECT_EQ(vcl::CannotOpenDisplayMessage("keskor", ":77\x1b]0;x\x07\n\x7f\\"),
              "keskor: cannot open display :77\\x1b]0;x\\x07\\x0a\\x7f\\\\");
    // The program's name is escaped too, after its folder is cut off.
    EXPECT_EQ(vcl::CannotOpenDisplayMessage("./k\x1b", "host:1.0"), "k\\x1b: cannot open display host:1.0");
    EXPECT_EQ(vcl::CannotOpenDisplayMessage("keskor", nullptr), "keskor: cannot open display (DISPLAY is not set)");
    // Without a program name the message falls back to keskor.
    EXPECT_EQ(vcl::CannotOpenDisplayMessage(nullptr, ":1"), "keskor: cannot open display :1");
}

}  // namespace
