#pragma once

#include <QPushButton>

namespace hm {

class AppLoader;

// A full-width action button of the sign-in flow that shows a small loader instead of its label while its
// action runs, and cannot be pressed meanwhile.
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    BusyButton(const QString& label, QWidget* parent = nullptr, int height = 48);

    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

private:
    QString label_;
    AppLoader* loader_ = nullptr;
    bool busy_ = false;
};

}  // namespace hm
