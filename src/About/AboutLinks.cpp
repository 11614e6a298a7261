/*
 * Builds the link strings afresh on each call, the mail link reusing the address that the label
 * shows.
 */
#include "About/AboutLinks.h"

#include "AboutSettings.h"

namespace keskor::about {

std::string ContactAddress()
{
    return kContactAddress;
}

std::string MailLink()
{
    return "mailto:" + ContactAddress() + "?subject=Lumaset";
}

std::string WebLink()
{
    return std::string("http://") + kWebHost + "/programs.html";
}

}  // namespace keskor::about
