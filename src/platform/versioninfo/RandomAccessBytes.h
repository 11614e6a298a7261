#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace keskor::platform {

// Random-access bytes of a file or of memory. Readers ask for exactly the
// ranges they need, so a huge file is never read whole.
class RandomAccessBytes {
public:
    virtual ~RandomAccessBytes() = default;

    virtual std::uint64_t Size() const = 0;

    // Fills out from offset; false (out untouched or partly written) when the
    // range does not lie wholly inside the source or the read fails.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

    // Little- or big-endian integers at offset; false when out of range.
    bool ReadU16(std::uint64_t offset, bool littleEndian, std::uint16_t &value) const;
    bool ReadU32(std::uint64_t offset, bool littleEndian, std::uint32_t &value) const;
    bool ReadU64(std::uint64_t offset, bool littleEndian, std::uint64_t &value) const;

protected:
    // Called only with a range already checked against Size().
    virtual bool ReadInside(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

class MemorySource final : public RandomAccessBytes {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }

private:
    bool ReadInside(std::uint64_t offset, std::span<std::uint8_t> out) const override;
    std::span<const std::uint8_t> bytes_;
};

// A regular file opened for reading. Anything else (a directory, a pipe, a
// device) does not open, so reading it can neither block nor run forever.
// The kind of file is checked before it is opened for reading, so a device
// that acts on open is never touched.
class FileSource final : public RandomAccessBytes {
public:
    explicit FileSource(const std::string &path);
    ~FileSource() override;
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Why the file did not open ("No such file or directory", "not a regular
    // file", ...); empty when it is open.
    const std::string &Problem() const { return problem_; }
    std::uint64_t Size() const override { return size_; }

private:
    bool ReadInside(std::uint64_t offset, std::span<std::uint8_t> out) const override;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::string problem_;
};

}  // namespace keskor::platform
