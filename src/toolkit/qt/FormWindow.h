#pragma once
// The Qt window behind a form: it reports close requests to its form.

#include <functional>

#include <QMainWindow>

namespace vcl {

class FormWindow final : public QMainWindow {
public:
    explicit FormWindow(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void()> onClose_;
};

}  // namespace vcl
