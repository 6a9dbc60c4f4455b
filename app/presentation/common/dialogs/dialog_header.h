#pragma once

#include <QFrame>
#include <QMargins>
#include <functional>

class QToolButton;

namespace hm {

struct DialogHeaderOptions {
    bool plain = true;  // false: the banded style on the primary container colour
    QString title{};
    char16_t icon = 0;
    QString subtitle{};
    std::function<void()> onClose{};
    bool closeEnabled = true;
    QWidget* leading = nullptr;
    QWidget* trailing = nullptr;
    QMargins padding{16, 16, 16, 16};
};

// The title band of sheets and dialogs, always ending in a close button (greyed when disabled).
class DialogHeader : public QFrame {
public:
    explicit DialogHeader(DialogHeaderOptions options, QWidget* parent = nullptr);
    QToolButton* closeButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool plain_;
    QColor band_;
    QToolButton* close_;
};

}  // namespace hm
