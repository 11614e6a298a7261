#pragma once
// The errors of the number rules: text that is not a number, and the
// arithmetic faults that end a command.

#include <stdexcept>
#include <string>

namespace keskor::numeric {

// Raised for text that is not a number:
// "'<text>' is not a valid floating point value".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &message) : std::runtime_error(message), message_(message) {}
    // The whole message: what() stops at a NUL byte that the text may hold.
    const std::string &Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Arithmetic faults; each ends the command at the faulting operation.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EInvalidOp : public EMathError {  // "Invalid floating point operation"
public:
    EInvalidOp();
};
class EZeroDivide : public EMathError {  // "Floating point division by zero"
public:
    EZeroDivide();
};
class EOverflow : public EMathError {  // "Floating point overflow"
public:
    EOverflow();
};

}  // namespace keskor::numeric
