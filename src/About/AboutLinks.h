#pragma once
// The About window's mail and web links and the captions that show them,
// all built from the two build-time settings.

#include <string>

namespace keskor::about {

// The author's contact address, as the mail link label shows it.
std::string ContactAddress();
// "mailto:" + the contact address + "?subject=Lumaset".
std::string MailLink();
// "http://" + the web host + "/programs.html"; the web link label shows it whole.
std::string WebLink();

}  // namespace keskor::about
