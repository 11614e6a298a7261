// The window font over two starts with an empty cache folder: the first
// converts the strikes, hands them to Qt in memory and stores them for
// fontconfig; the second finds them listed by fontconfig and needs neither
// the font file nor the conversion. Both draw the bitmap face.
//
// Each start is this program run again with --start, which prints what it
// found; the test compares that with what each start should find.

#include <gtest/gtest.h>

#include <QRawFont>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/fonts/FontconfigOffer.h"
#include "toolkit/Forms.h"
#include "toolkit/qt/QtFont.h"

namespace {

namespace fs = std::filesystem;

std::string Self;

// What one start found: the fonts fontconfig lists from the cache folder,
// and the family the window font is drawn in.
int Start(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    int listed = 0;
    const std::string folder = std::string(std::getenv("XDG_CACHE_HOME")) + "/keskor/fonts/fontconfig/";
    for (const fs::path &file : keskor::platform::ApplicationFontFiles())
        listed += file.string().starts_with(folder) ? 1 : 0;
    for (const bool bold : {false, true}) {
        vcl::TFont font;
        font.style.bold = bold;
        std::printf("%s ", QRawFont::fromFont(vcl::ToQFont(font)).familyName().toUtf8().constData());
    }
    std::printf("listed %d\n", listed);
    return 0;
}

// What the start printed, and how it ended.
std::string RunStart(const fs::path &cache)
{
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string command = "'" + Self + "' --start";
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "not started";
    std::string out;
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe))
        out += chunk.data();
    const int status = ::pclose(pipe);
    return out + "status " + std::to_string(status);
}

TEST(WindowFontStart, SecondStartTakesTheStrikesFromFontconfig)
{
    if (!fs::exists("/usr/share/wine/fonts/sserife.fon"))
        GTEST_SKIP() << "fonts-wine is not installed";
    const fs::path cache = fs::temp_directory_path() / ("keskor-window-font-start-" + std::to_string(::getpid()));
    fs::remove_all(cache);
    fs::create_directories(cache);
    EXPECT_EQ(RunStart(cache), "MS Sans Serif MS Sans Serif listed 0\nstatus 0");
    std::size_t stored = 0;
    for (const auto &entry : fs::directory_iterator(cache / "keskor" / "fonts" / "fontconfig"))
        stored += entry.path().extension() == ".pcf" ? 1 : 0;
    EXPECT_EQ(stored, 2u);
    EXPECT_EQ(RunStart(cache), "MS Sans Serif MS Sans Serif listed 2\nstatus 0");
    fs::remove_all(cache);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--start")
        return Start(argc, argv);
    Self = fs::canonical("/proc/self/exe").string();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
