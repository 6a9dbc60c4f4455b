#pragma once

#include <QScrollArea>
#include <functional>

class QPushButton;

namespace hm {

class AppLogo;

// The shell's empty state: the product logo, a short rule and the message, centred and scrollable, with an
// outlined button when both its label and its action are given.
class HmEmptyState : public QScrollArea {
public:
    HmEmptyState(const QString& message, const QString& actionLabel = {}, std::function<void()> action = {},
                 QWidget* parent = nullptr);

    QString message() const { return message_; }
    AppLogo* logo() const { return logo_; }
    QPushButton* actionButton() const { return button_; }

private:
    QString message_;
    AppLogo* logo_ = nullptr;
    QPushButton* button_ = nullptr;
};

}  // namespace hm
