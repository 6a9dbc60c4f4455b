#pragma once

#include <QFrame>
#include <functional>

namespace hm {

// A line that needs attention: the pink pennant, the message and an optional action text; a tap anywhere on
// the line runs the action.
class HmFlagLine : public QFrame {
public:
    HmFlagLine(const QString& message, const QString& actionText = {}, std::function<void()> onTap = {},
               QWidget* parent = nullptr);

    QString message() const { return message_; }
    void tap();

    static constexpr QRgb kFlagColor = 0xFFFF2E93;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString message_;
    std::function<void()> onTap_;
};

}  // namespace hm
