// keskor-verinfo: prints the version strings of program files (Windows PE
// programs and libraries, and our own ELF programs).
//
//   keskor-verinfo [--json] FILE...
//
// Exit status: 0 when some file had version information, 1 when none had,
// 2 for a usage error.

#include "GetVerInfo.h"
#include "KeskorVersion.h"
#include "VerInfoReport.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Usage: keskor-verinfo [--json] FILE...\n"
    "Prints the version information of each FILE: its ten version strings and\n"
    "the name of their language, one \"Key: value\" per line, or with --json one\n"
    "JSON object per file and line.\n";

void Print(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char **argv)
{
    bool json = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--json") {
            json = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            Print(stdout, kUsage);
            return 0;
        } else if (!optionsEnded && arg == "--version") {
            Print(stdout, std::string("keskor-verinfo ") + keskor::version::kFileVersion + "\n");
            return 0;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            Print(stderr, "keskor-verinfo: unknown option '" + std::string(arg) + "'\n");
            Print(stderr, kUsage);
            return 2;
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        Print(stderr, kUsage);
        return 2;
    }

    bool anyFound = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        vcl::TComponent owner(nullptr);
        auto *info = vcl::Create<keskor::TProjInfo>(&owner);
        info->SetEXEName(files[i]);
        info->LoadVersionInfo();
        const bool found = info->AllItems().Count() > 0;
        anyFound = anyFound || found;
        if (json) {
            Print(stdout, keskor::tools::JsonReport(files[i], *info, found));
        } else {
            if (files.size() > 1)
                Print(stdout, (i > 0 ? "\n" : "") + files[i] + ":\n");
            Print(stdout, keskor::tools::TextReport(*info, found));
        }
    }
    std::fflush(stdout);
    return anyFound ? 0 : 1;
}
