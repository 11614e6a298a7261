#pragma once
// Qt's log, less one warning: the bitmap window font has no outline
// metrics, and Qt warns about that for every layout.

namespace vcl {

// Installs the filter in front of the current message handler; removing it
// puts that handler back.
void InstallMessageFilter();
void RemoveMessageFilter();

}  // namespace vcl
