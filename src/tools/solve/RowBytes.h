#pragma once
// A CSV row put together on the stack and added to the output in one piece.
// Each of a row's dozen short pieces would otherwise be an append of its own,
// with a call to copy a few bytes. A piece that does not fit, or a field
// that needs quotes, marks the row as spilled: the caller then writes it the
// general way.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "tools/solve/CsvWriter.h"

namespace keskor::solve_cli {

class RowBytes {
public:
    static constexpr std::size_t kRoom = 512;

    RowBytes &operator+=(char c)
    {
        if (size_ == kRoom) {
            spilled_ = true;
        } else {
            bytes_[size_++] = c;
        }
        return *this;
    }
    RowBytes &operator+=(std::string_view text)
    {
        if (text.size() > kRoom - size_) {
            spilled_ = true;
        } else {
            CopyShort(bytes_.data() + size_, text.data(), text.size());
            size_ += text.size();
        }
        return *this;
    }
    // A CSV field; one that needs quotes spills the row (rare in a batch).
    void AddField(std::string_view field)
    {
        if (CsvNeedsQuotes(field)) {
            spilled_ = true;
        } else {
            *this += field;
        }
    }

    bool Spilled() const { return spilled_; }
    std::string_view Text() const { return {bytes_.data(), size_}; }

private:
    // Copies exactly `n` bytes in at most two moves of a fixed width each
    // (overlapping in the middle), which the compiler does in registers.
    static void CopyShort(char *to, const char *from, std::size_t n)
    {
        const auto twoMoves = [&]<std::size_t W>() {
            char head[W];
            char tail[W];
            std::memcpy(head, from, W);
            std::memcpy(tail, from + n - W, W);
            std::memcpy(to, head, W);
            std::memcpy(to + n - W, tail, W);
        };
        if (n > 32) {
            std::memcpy(to, from, n);
        } else if (n >= 16) {
            twoMoves.template operator()<16>();
        } else if (n >= 8) {
            twoMoves.template operator()<8>();
        } else if (n >= 4) {
            twoMoves.template operator()<4>();
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }

    std::array<char, kRoom> bytes_;  // only the first size_ are written
    std::size_t size_ = 0;
    bool spilled_ = false;
};

// The general way, for the same generic code: a field quoted when it needs it.
inline void AddCsvField(std::string &out, std::string_view field)
{
    AppendCsvField(out, field);
}
inline void AddCsvField(RowBytes &out, std::string_view field)
{
    out.AddField(field);
}

}  // namespace keskor::solve_cli
