// The Windows side of the save dialog: the system's common Save As dialog
// (comdlg32, part of every Windows), modal over the owner. Its library
// brings the shell's and the common controls' with it, so it is loaded on
// the first Save As, not at start-up.

#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/system/SystemLibrary.h"
#include "toolkit/Dialogs.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/win32/Win32Text.h"

namespace vcl {

namespace {

// The type list as the dialog takes it: description, pattern, ... each
// ended by a null, the whole by a second one.
std::wstring FilterList(const std::vector<TFileType> &types)
{
    std::wstring list;
    for (const TFileType &type : types) {
        list += win32::Widen(type.description);
        list += L'\0';
        list += L"*." + win32::Widen(type.extension);
        list += L'\0';
    }
    list += L'\0';
    return list;
}

}  // namespace

std::optional<TSaveChoice> backend::AskSaveFileName(FormPeer &owner, const TSaveRequest &request)
{
    if (request.types.empty())
        return std::nullopt;
    const std::size_t first = request.typeIndex < request.types.size() ? request.typeIndex : 0;
    const std::wstring filters = FilterList(request.types);
    const std::wstring title = win32::Widen(request.title);
    const std::wstring extension = win32::Widen(request.types[first].extension);
    // Room for a long path; the offered name is cut to fit.
    std::vector<wchar_t> name(32768, L'\0');
    const std::wstring offered = win32::Widen(request.fileName);
    offered.copy(name.data(), std::min(offered.size(), name.size() - 1));

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(owner.Handle());
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(first + 1);  // counted from 1
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrTitle = title.c_str();
    // With a default extension the dialog adds the chosen type's to a bare name.
    dialog.lpstrDefExt = extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const auto getSaveFileName =
        keskor::platform::SystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    if (getSaveFileName == nullptr || !getSaveFileName(&dialog))
        return std::nullopt;  // cancelled, or the dialog could not be shown
    const std::size_t chosen =
        dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= request.types.size() ? dialog.nFilterIndex - 1 : first;
    return TSaveChoice{win32::Narrow(std::wstring(name.data())), chosen};
}

}  // namespace vcl
