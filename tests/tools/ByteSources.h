#pragma once
// Byte sources for the tests: a string handed out in chunks of a chosen
// size (so every buffer boundary gets crossed), one that fails, and one that
// seems to go on for ever.

#include <algorithm>
#include <cstring>
#include <string>

#include "tools/solve/ByteIo.h"

namespace keskor::solve_cli::testing_support {

class ChunkedSource final : public ByteSource {
public:
    ChunkedSource(std::string data, std::size_t chunk) : data_(std::move(data)), chunk_(chunk) {}
    std::size_t Read(char *buffer, std::size_t capacity) override
    {
        const std::size_t n = std::min({capacity, chunk_, data_.size() - offset_});
        std::memcpy(buffer, data_.data() + offset_, n);
        offset_ += n;
        return n;
    }
    std::string Failed() const override { return {}; }
    std::size_t Consumed() const { return offset_; }

private:
    std::string data_;
    std::size_t chunk_;
    std::size_t offset_ = 0;
};

// Hands out `data`, then reports a read error instead of the end.
class FailingSource final : public ByteSource {
public:
    explicit FailingSource(std::string data) : data_(std::move(data)) {}
    std::size_t Read(char *buffer, std::size_t capacity) override
    {
        if (offset_ == data_.size()) {
            failed_ = true;
            return 0;
        }
        const std::size_t n = std::min(capacity, data_.size() - offset_);
        std::memcpy(buffer, data_.data() + offset_, n);
        offset_ += n;
        return n;
    }
    std::string Failed() const override { return failed_ ? "Input/output error" : ""; }

private:
    std::string data_;
    std::size_t offset_ = 0;
    bool failed_ = false;
};

// `byte` over and over, like /dev/zero, up to `cap` bytes (so that a reader
// that never stops still ends the test).
class EndlessSource final : public ByteSource {
public:
    EndlessSource(char byte, std::size_t cap) : byte_(byte), cap_(cap) {}
    std::size_t Read(char *buffer, std::size_t capacity) override
    {
        const std::size_t n = std::min(capacity, cap_ - consumed_);
        std::memset(buffer, byte_, n);
        consumed_ += n;
        return n;
    }
    std::string Failed() const override { return {}; }
    std::size_t Consumed() const { return consumed_; }

private:
    char byte_;
    std::size_t cap_;
    std::size_t consumed_ = 0;
};

}  // namespace keskor::solve_cli::testing_support
