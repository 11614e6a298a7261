/*
 * Runs localedef through the shell for each requested locale, writing into a temporary folder that
 * the destructor removes. The process id in its name keeps concurrent test programs apart.
 */
#include "PrivateLocales.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace keskor::testing_support {

PrivateLocales::PrivateLocales(const std::vector<LocaleSource> &locales)
    : directory_(std::filesystem::temp_directory_path() / ("keskor-locales-" + std::to_string(::getpid())))
{
    std::filesystem::create_directories(directory_);
    for (const LocaleSource &locale : locales) {
        const std::string command = "localedef -i " + locale.source + " -f " + locale.charset + " '" +
                                    (directory_ / locale.name).string() + "' >/dev/null 2>&1";
        // One failure is enough to make available() false, but the remaining locales are still
        // compiled.
        if (std::system(command.c_str()) != 0)
            available_ = false;
    }
}

PrivateLocales::~PrivateLocales()
{
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

}  // namespace keskor::testing_support
