/*
 * Parse gives either a Document or a ParseError, and each has promises of its own that are checked
 * here. A broken promise aborts, so that the fuzzer keeps the input.
 */
#include "HelpFileFuzzBody.h"

#include <cstdlib>
#include <string_view>
#include <variant>

#include "platform/help/HelpFile.h"

using keskor::platform::help::Document;
using keskor::platform::help::ParseError;

int HelpFileFuzzBody(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto result = keskor::platform::help::Parse(text);
    if (const auto *document = std::get_if<Document>(&result)) {
        if (document->topics.size() > keskor::platform::help::kMaxTopics)
            std::abort();
        for (const auto &topic : document->topics) {
            // Compares addresses, not contents: if two topics shared number 5, Find could return
            // only one of them, and the other would fail here.
            if (document->Find(topic.context) != &topic || topic.title.empty())
                std::abort();  // context numbers are unique and every topic has a title
        }
    } else if (std::get<ParseError>(result).message.empty()) {
        std::abort();  // every error says what is wrong
    }
    return 0;
}
