#pragma once
// A stream that may be a terminal: what is written to it passes through
// TerminalText (line ends and tabs kept) before it reaches the terminal.

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace keskor::tools {

// Escapes what is written and hands it to `target`. A character whose bytes
// are split between two writes is held back until the rest arrives, so that
// it is judged whole.
class TerminalEscapingBuffer final : public std::streambuf {
public:
    explicit TerminalEscapingBuffer(std::streambuf *target) : target_(target) {}
    ~TerminalEscapingBuffer() override;
    TerminalEscapingBuffer(const TerminalEscapingBuffer &) = delete;
    TerminalEscapingBuffer &operator=(const TerminalEscapingBuffer &) = delete;

    // Hands over a character still held back, escaped as the broken bytes it is.
    bool Finish();

protected:
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Pass(std::string_view text);
    std::streambuf *target_;
    std::string pending_;
};

// While it lives, `stream` writes through a TerminalEscapingBuffer when
// `isTerminal` is true; otherwise it writes its bytes as they are.
class TerminalStreamGuard {
public:
    TerminalStreamGuard(std::ostream &stream, bool isTerminal);
    ~TerminalStreamGuard();
    TerminalStreamGuard(const TerminalStreamGuard &) = delete;
    TerminalStreamGuard &operator=(const TerminalStreamGuard &) = delete;

private:
    std::ostream &stream_;
    std::streambuf *original_;
    TerminalEscapingBuffer escaping_;
    bool active_;
};

}  // namespace keskor::tools
