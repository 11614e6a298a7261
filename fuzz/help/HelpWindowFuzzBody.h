#pragma once

#include <cstddef>
#include <cstdint>

// Writes any bytes as the help file and opens it through the help engine and
// its window, as F1 does; checks that the window then shows a topic or says
// why it cannot. Needs a QApplication.
int HelpWindowFuzzBody(const std::uint8_t *data, std::size_t size);
