/*
 * Reads a file through one descriptor, checking type and size after the open, so that the file
 * checked is the file read.
 */
#include "platform/fonts/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace keskor::platform {

std::vector<unsigned char> ReadSmallFile(const std::filesystem::path &path, std::size_t limit)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    std::vector<unsigned char> bytes;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0 &&
        static_cast<std::uint64_t>(status.st_size) <= limit) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            // A read may give fewer bytes than asked for, so it is repeated from where the last
            // one ended.
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        // Cuts off the unfilled end if the file shrank after fstat.
        bytes.resize(got);
    }
    ::close(fd);
    return bytes;
}

}  // namespace keskor::platform
