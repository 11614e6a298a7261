/*
 * Delivers input bytes from a descriptor, a held prefix or a stream behind one Read call. A result
 * of 0 ends the input, and Failed then tells a read error from a plain end.
 */
#include "tools/solve/ByteIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace keskor::solve_cli {

std::size_t FdSource::Read(char *buffer, std::size_t capacity)
{
    if (!error_.empty())
        return 0;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, capacity);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A signal cut the call short before it read anything, so it is tried again, not reported.
        if (errno == EINTR)
            continue;
        error_ = std::strerror(errno);
        return 0;
    }
}

std::size_t PrefixedSource::Read(char *buffer, std::size_t capacity)
{
    // One call never mixes prefix and rest, so it can return fewer bytes than asked before the
    // input ends.
    if (offset_ < prefix_.size()) {
        const std::size_t n = std::min(capacity, prefix_.size() - offset_);
        std::memcpy(buffer, prefix_.data() + offset_, n);
        offset_ += n;
        return n;
    }
    return rest_ != nullptr ? rest_->Read(buffer, capacity) : 0;
}

std::size_t StreamSource::Read(char *buffer, std::size_t capacity)
{
    in_.read(buffer, static_cast<std::streamsize>(capacity));
    return static_cast<std::size_t>(in_.gcount());
}

std::string StreamSource::Failed() const
{
    return in_.bad() ? std::string("read error") : std::string();
}

}  // namespace keskor::solve_cli
