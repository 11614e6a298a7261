#pragma once
// Reads the decimal separator again when the system's locale settings
// change (Qt announces that to the application object).

#include <QObject>

namespace vcl {

class TApplication;

class LocaleWatch final : public QObject {
public:
    explicit LocaleWatch(TApplication &application) : application_(application) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TApplication &application_;
};

}  // namespace vcl
