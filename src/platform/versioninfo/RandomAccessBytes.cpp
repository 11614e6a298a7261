/*
 * Serves bounds-checked random reads from memory and from POSIX files. The public readers go
 * through ReadAt, which checks the range against Size() before handing it to the source's
 * ReadInside, so the sources themselves check no ranges. Integers are assembled byte by byte,
 * independent of the host's byte order. A FileSource settles its descriptor and size once, in the
 * constructor; when that fails, the size stays 0 and any non-empty read is refused.
 */
#include "platform/versioninfo/RandomAccessBytes.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace keskor::platform {

bool RandomAccessBytes::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    const std::uint64_t size = Size();
    // Subtracting after the first test cannot wrap, while offset + out.size() could. With size 10,
    // offset 8 and 3 bytes wanted, 3 > 2 refuses the read.
    if (offset > size || out.size() > size - offset)
        return false;
    // An empty read succeeds even at offset == Size(), without reaching ReadInside.
    return out.empty() || ReadInside(offset, out);
}

namespace {

template <std::size_t N>
bool ReadInteger(const RandomAccessBytes &source, std::uint64_t offset, bool littleEndian, std::uint64_t &value)
{
    std::array<std::uint8_t, N> bytes{};
    if (!source.ReadAt(offset, bytes))
        return false;
    value = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // The most significant byte goes in first: bytes 34 12 read as little-endian give 0x12,
        // then 0x1234.
        const std::uint8_t byte = littleEndian ? bytes[N - 1 - i] : bytes[i];
        value = (value << 8) | byte;
    }
    return true;
}

}  // namespace

bool RandomAccessBytes::ReadU16(std::uint64_t offset, bool littleEndian, std::uint16_t &value) const
{
    std::uint64_t wide = 0;
    if (!ReadInteger<2>(*this, offset, littleEndian, wide))
        return false;
    value = static_cast<std::uint16_t>(wide);
    return true;
}

bool RandomAccessBytes::ReadU32(std::uint64_t offset, bool littleEndian, std::uint32_t &value) const
{
    std::uint64_t wide = 0;
    if (!ReadInteger<4>(*this, offset, littleEndian, wide))
        return false;
    value = static_cast<std::uint32_t>(wide);
    return true;
}

bool RandomAccessBytes::ReadU64(std::uint64_t offset, bool littleEndian, std::uint64_t &value) const
{
    return ReadInteger<8>(*this, offset, littleEndian, value);
}

bool MemorySource::ReadInside(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    std::memcpy(out.data(), bytes_.data() + offset, out.size());
    return true;
}

// FileSource over POSIX files; the Windows one is in FileSourceWin32.cpp.
#ifndef _WIN32
namespace {

// Sole owner of a descriptor, so each early return in the FileSource constructor closes what was
// opened; Release hands it over and leaves -1 behind.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Inode numbers are unique only within one device, so both must match.
bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FileSource::FileSource(const std::string &path)
{
    // O_PATH looks the file up without opening it: its kind is checked first.
    const Descriptor where(::open(path.c_str(), O_PATH | O_CLOEXEC));
    struct stat info {};
    if (where.Get() < 0 || ::fstat(where.Get(), &info) != 0) {
        problem_ = std::strerror(errno);
        return;
    }
    if (!S_ISREG(info.st_mode) || info.st_size < 0) {
        problem_ = "not a regular file";
        return;
    }
    // Opening through /proc reaches the very file that was checked. Without
    // /proc, the path is opened again and must still name that file.
    const std::string self = "/proc/self/fd/" + std::to_string(where.Get());
    int readable = ::open(self.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    // O_NONBLOCK is needed on this path: the name may by now belong to a FIFO, whose opening would
    // otherwise wait for a writer.
    if (readable < 0 && errno == ENOENT)
        readable = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    Descriptor fd(readable);
    struct stat opened {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0) {
        problem_ = std::strerror(errno);
        return;
    }
    if (!SameFile(info, opened)) {
        problem_ = "the file changed while it was opened";
        return;
    }
    fd_ = fd.Release();
    // The size is fixed here: later growth stays out of reach, and shrinking makes reads past the
    // new end fail.
    size_ = static_cast<std::uint64_t>(info.st_size);
}

FileSource::~FileSource()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileSource::ReadInside(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    std::size_t done = 0;
    while (done < out.size()) {
        // pread may deliver less than asked, hence the loop. It takes its own offset, so reads
        // share no file position.
        const ssize_t got = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;  // error, or the file shrank under us
        done += static_cast<std::size_t>(got);
    }
    return true;
}

#endif  // _WIN32

}  // namespace keskor::platform
