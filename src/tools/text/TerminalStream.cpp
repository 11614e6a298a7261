/*
 * Escapes text on its way to a terminal by swapping a stream's buffer. The guard installs the
 * escaping buffer and later restores the original; in between, each write is joined to the bytes
 * held back, cut at the last whole character, escaped and passed to the target.
 */
#include "tools/text/TerminalStream.h"

#include <cstddef>

#include "tools/text/TerminalText.h"

namespace keskor::tools {
namespace {

// The length of the incomplete UTF-8 sequence that ends `text`, 0 when the
// text ends on a whole character (or on bytes that are broken anyway).
std::size_t IncompleteTail(std::string_view text)
{
    // An incomplete sequence has at most three bytes, as the longest whole one has four.
    const std::size_t look = text.size() < 3 ? text.size() : 3;
    for (std::size_t back = 1; back <= look; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: its lead is further back
        const std::size_t expected = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // For a text ending in E2 82, the lead E2 is found at back = 2 and expects 3 bytes, so 2
        // are held. Bytes from F8 up start no character.
        return expected > back && byte < 0xF8 ? back : 0;
    }
    return 0;
}

}  // namespace

TerminalEscapingBuffer::~TerminalEscapingBuffer()
{
    Finish();
}

bool TerminalEscapingBuffer::Finish()
{
    // Emptied first, so a second call has nothing to write.
    const std::string rest = std::move(pending_);
    pending_.clear();
    return rest.empty() || Pass(rest);
}

bool TerminalEscapingBuffer::Pass(std::string_view text)
{
    const std::string escaped = TerminalText(text, Layout::Keep);
    return target_->sputn(escaped.data(), static_cast<std::streamsize>(escaped.size())) ==
           static_cast<std::streamsize>(escaped.size());
}

std::streamsize TerminalEscapingBuffer::xsputn(const char *text, std::streamsize count)
{
    std::string whole = std::move(pending_);
    pending_.clear();
    whole.append(text, static_cast<std::size_t>(count));
    const std::size_t held = IncompleteTail(whole);
    // The tail must be saved before `whole` is shortened.
    pending_.assign(whole, whole.size() - held, held);
    whole.resize(whole.size() - held);
    return Pass(whole) ? count : 0;
}

TerminalEscapingBuffer::int_type TerminalEscapingBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

int TerminalEscapingBuffer::sync()
{
    // Held bytes stay held, so a flush between two halves of a character does not break it.
    return target_->pubsync();
}

TerminalStreamGuard::TerminalStreamGuard(std::ostream &stream, bool isTerminal)
    : stream_(stream), original_(stream.rdbuf()), escaping_(original_), active_(isTerminal)
{
    if (active_)
        stream_.rdbuf(&escaping_);
}

TerminalStreamGuard::~TerminalStreamGuard()
{
    if (!active_)
        return;
    // The held bytes must go out before the original buffer returns, and it must return before
    // escaping_ is destroyed. Setting the buffer also clears the stream's error state.
    stream_.flush();
    escaping_.Finish();
    stream_.rdbuf(original_);
}

}  // namespace keskor::tools
