/*
 * Shows the error box and settles the name a save dialog returns. Both message functions end in
 * the same box and return mrOk whatever the type, buttons or help context. PromptForSaveFile asks
 * the backend, treats an empty name as cancelled and lets WithOfferedExtension settle the
 * extension and the kind.
 */
#include "toolkit/Dialogs.h"

#include <algorithm>
#include <cctype>

#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Access.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

int MessageDlg(const std::string &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return MessageDlgPos(message, type, buttons, helpContext, -1, -1);
}

int MessageDlgPos(const std::string &message, TMsgDlgType /*type: always an error*/, TMsgDlgButtons /*buttons*/,
                  int /*helpContext*/, int x, int y)
{
    backend::ShowErrorBox("Error", message, x, y);
    return mrOk;
}

ScreenPoint DialogPlace(int x, int y, int width, int height, int screenLeft, int screenTop, int screenWidth,
                        int screenHeight)
{
    // Each axis is decided alone: on a screen 1920 wide starting at 0, x = -1 places a window 300
    // wide at 810, while y = 40 stays 40.
    return {x >= 0 ? x : screenLeft + (screenWidth - width) / 2, y >= 0 ? y : screenTop + (screenHeight - height) / 2};
}

namespace {

bool EndsWithExtension(const std::string &fileName, const std::string &extension)
{
    // A name that is only a dot and the extension, such as ".svg", does not count; the test also
    // keeps the subtraction below from wrapping.
    if (extension.empty() || fileName.size() <= extension.size() + 1)
        return false;
    const std::size_t dot = fileName.size() - extension.size() - 1;
    if (fileName[dot] != '.')
        return false;
    return std::equal(extension.begin(), extension.end(), fileName.begin() + static_cast<std::ptrdiff_t>(dot) + 1,
                      [](char wanted, char given) {
                          return std::tolower(static_cast<unsigned char>(wanted)) ==
                                 std::tolower(static_cast<unsigned char>(given));
                      });
}

}  // namespace

TSaveChoice WithOfferedExtension(const std::string &fileName, std::size_t typeIndex,
                                 const std::vector<TFileType> &types)
{
    // A typed extension wins over the kind chosen in the list, so "plot.SVG" stays as it is. With
    // svg chosen, "plot.v2" becomes "plot.v2.svg" unless v2 is offered too.
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (EndsWithExtension(fileName, types[index].extension))
            return {fileName, index};
    }
    if (typeIndex >= types.size())
        typeIndex = 0;
    if (types.empty())
        return {fileName, 0};
    return {fileName + "." + types[typeIndex].extension, typeIndex};
}

std::optional<TSaveChoice> PromptForSaveFile(TForm &owner, const TSaveRequest &request)
{
    std::optional<TSaveChoice> answer = backend::AskSaveFileName(backend::PeerOf(owner), request);
    if (!answer || answer->fileName.empty())
        return std::nullopt;
    return WithOfferedExtension(answer->fileName, answer->typeIndex, request.types);
}

}  // namespace vcl
