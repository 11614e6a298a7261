#pragma once
// The Qt application object, with the last line of defence around every
// event it delivers.

#include <QApplication>

namespace vcl {

// The layer catches around every handler it runs, so nothing should ever
// get here; what does is shown by the default error report.
class GuardedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace vcl
