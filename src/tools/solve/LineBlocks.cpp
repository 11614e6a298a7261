#include "tools/solve/LineBlocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace keskor::solve_cli {
namespace {

// The line ends in `bytes`, eight bytes at a time: the cutting thread counts
// every byte of the input, and a byte at a time it kept the workers waiting.
std::size_t CountLineEnds(std::string_view bytes)
{
    constexpr std::uint64_t kEveryByte = 0x0101010101010101;
    constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7F;
    constexpr std::uint64_t kLineEnds = kEveryByte * '\n';
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        // 0x80 in each byte that is a line end, exactly: no carry crosses bytes.
        const std::uint64_t x = word ^ kLineEnds;
        const std::uint64_t ends = ~(((x & kLowSevenBits) + kLowSevenBits) | x | kLowSevenBits);
        // One multiplication sums the eight flags into the top byte: without
        // a population count instruction in the target, std::popcount is a
        // library call per word.
        count += static_cast<std::size_t>(((ends >> 7) * kEveryByte) >> 56);
    }
    return count +
           static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), '\n'));
}

}  // namespace

std::size_t WholeRecordLines(std::string_view bytes, bool ended, bool &oddLine)
{
    constexpr std::size_t npos = std::string_view::npos;
    oddLine = false;
    std::size_t start = 0;  // where the next line starts
    for (;;) {
        const std::size_t quote = bytes.find('"', start);
        const std::size_t clean = quote == npos ? bytes.size() : quote;
        // Every line that ends before the quote holds none.
        if (const std::size_t end = bytes.substr(start, clean - start).rfind('\n'); end != npos)
            start += end + 1;
        if (quote == npos)
            return ended ? bytes.size() : start;
        std::size_t end = bytes.find('\n', quote);
        if (end == npos) {
            if (!ended)
                return start;
            end = bytes.size();
        }
        const std::string_view line = bytes.substr(start, end - start);
        if (std::ranges::count(line, '"') % 2 != 0) {
            oddLine = true;
            return start;
        }
        start = std::min(end + 1, bytes.size());
    }
}

LineBlocks::LineBlocks(const CsvReader::Rest &start)
    : carry_(start.buffered), carryEnd_(carry_.size()), line_(start.line), source_(start.source)
{}

void LineBlocks::ReadMore()
{
    // What was handed out is dropped first, so that the carry stays within a
    // read of the longest line allowed.
    if (carryStart_ != 0) {
        std::memmove(carry_.data(), carry_.data() + carryStart_, carryEnd_ - carryStart_);
        carryEnd_ -= carryStart_;
        carryStart_ = 0;
    }
    // The storage keeps its size from read to read, so that only its growth
    // is filled before the source writes over it.
    if (carry_.size() < carryEnd_ + kReadBytes)
        carry_.resize(carryEnd_ + kReadBytes);
    const std::size_t got = source_->Read(carry_.data() + carryEnd_, kReadBytes);
    carryEnd_ += got;
    if (got == 0)
        source_ = nullptr;  // ended, or failed (which the reader reports)
}

void LineBlocks::KeepOnlyNotHandedOut()
{
    carry_.resize(carryEnd_);
    carry_.erase(0, carryStart_);
    carryEnd_ = carry_.size();
    carryStart_ = 0;
}

bool LineBlocks::Next(std::string &block, std::size_t &firstLine, std::size_t limit)
{
    if (stopped_)
        return false;
    // Until a line end arrives or the input ends, no line is whole: only the
    // new bytes are looked at, so that short reads cost no second look.
    std::size_t noLineEnd = 0;  // bytes after carryStart_ known to hold no line end
    for (;;) {
        const bool ended = source_ == nullptr;
        const std::string_view rest = std::string_view(carry_).substr(carryStart_, carryEnd_ - carryStart_);
        if (ended || rest.find('\n', noLineEnd) != std::string_view::npos) {
            // Only the first `limit` bytes are looked at, unless the first
            // line is longer: it goes out whole on its own.
            const bool whole = rest.size() <= limit;
            bool oddLine = false;
            std::size_t cut = WholeRecordLines(whole ? rest : rest.substr(0, limit), ended && whole, oddLine);
            if (cut == 0 && !whole && !oddLine) {
                const std::size_t end = rest.find('\n');
                const bool last = end == std::string_view::npos;
                cut = WholeRecordLines(last ? rest : rest.substr(0, end + 1), ended && last, oddLine);
            }
            if (cut != 0) {
                block.assign(rest.substr(0, cut));
                carryStart_ += cut;
                stopped_ = oddLine;
                firstLine = line_;
                line_ += CountLineEnds(block);
                return true;
            }
            // With a line end and no cut, the first line has an odd number of quotes.
            return Stop(block);
        }
        if (rest.size() >= kMaxBlockBytes)
            return Stop(block);
        noLineEnd = rest.size();
        ReadMore();
    }
}

bool LineBlocks::Stop(std::string &block)
{
    stopped_ = true;
    KeepOnlyNotHandedOut();
    block.clear();
    return false;
}

LineBlocks::Rest LineBlocks::TakeRest()
{
    KeepOnlyNotHandedOut();
    return {std::move(carry_), line_, source_};
}

}  // namespace keskor::solve_cli
