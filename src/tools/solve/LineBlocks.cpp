#include "LineBlocks.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace keskor::solve_cli {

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

LineBlocks::LineBlocks(const CsvReader::Rest &start) : carry_(start.buffered), line_(start.line), source_(start.source)
{}

void LineBlocks::ReadMore(std::string &block)
{
    const std::size_t had = block.size();
    block.resize(had + kReadBytes);
    const std::size_t got = source_->Read(block.data() + had, kReadBytes);
    block.resize(had + got);
    if (got == 0)
        source_ = nullptr;  // ended, or failed (which the reader reports)
}

bool LineBlocks::Next(std::string &block, std::size_t &firstLine)
{
    if (stopped_)
        return false;
    block.swap(carry_);
    carry_.clear();
    // Until a line end arrives or the input ends, no line is whole: only the
    // new bytes are looked at, so that short reads cost no second look.
    std::size_t noLineEnd = 0;  // bytes at the start of `block` known to hold no line end
    for (;;) {
        const bool ended = source_ == nullptr;
        if (ended || block.find('\n', noLineEnd) != std::string::npos) {
            bool oddLine = false;
            const std::size_t cut = WholeRecordLines(block, ended, oddLine);
            if (cut != 0) {
                carry_.assign(block, cut);
                block.resize(cut);
                stopped_ = oddLine;
                firstLine = line_;
                line_ += static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
                return true;
            }
            // With a line end and no cut, the first line has an odd number of quotes.
            return Stop(block);
        }
        if (block.size() >= kMaxBlockBytes)
            return Stop(block);
        noLineEnd = block.size();
        ReadMore(block);
    }
}

bool LineBlocks::Stop(std::string &block)
{
    stopped_ = true;
    carry_.swap(block);
    block.clear();
    return false;
}

LineBlocks::Rest LineBlocks::TakeRest()
{
    return {std::move(carry_), line_, source_};
}

}  // namespace keskor::solve_cli
