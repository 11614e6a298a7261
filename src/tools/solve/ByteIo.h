#pragma once
// Where the batch reads its bytes from: a file descriptor (the program) or a
// stream (tests, benchmarks). Reading in large blocks keeps the CSV reader
// fast and its memory use fixed.

#include <cstddef>
#include <istream>
#include <string>
#include <utility>

namespace keskor::solve_cli {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to `capacity` bytes; 0 at the end of the input or after a
    // read error (see Failed).
    virtual std::size_t Read(char *buffer, std::size_t capacity) = 0;
    // Why reading stopped early, empty when the input simply ended.
    virtual std::string Failed() const = 0;
};

// Reads an open file descriptor, which it does not own.
class FdSource final : public ByteSource {
public:
    explicit FdSource(int fd) : fd_(fd) {}
    std::size_t Read(char *buffer, std::size_t capacity) override;
    std::string Failed() const override { return error_; }

private:
    int fd_;
    std::string error_;
};

// Hands out `prefix`, then the rest of `rest` (none when null).
class PrefixedSource final : public ByteSource {
public:
    PrefixedSource(std::string prefix, ByteSource *rest) : prefix_(std::move(prefix)), rest_(rest) {}
    std::size_t Read(char *buffer, std::size_t capacity) override;
    std::string Failed() const override { return rest_ != nullptr ? rest_->Failed() : std::string(); }

private:
    std::string prefix_;
    std::size_t offset_ = 0;
    ByteSource *rest_;
};

class StreamSource final : public ByteSource {
public:
    explicit StreamSource(std::istream &in) : in_(in) {}
    std::size_t Read(char *buffer, std::size_t capacity) override;
    std::string Failed() const override;

private:
    std::istream &in_;
};

}  // namespace keskor::solve_cli
