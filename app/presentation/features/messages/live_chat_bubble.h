#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;

namespace hm {

// The collapsed website live chat: a pill in the primary colour that pulses gently, names the one current
// chat (or says how many are new) and carries the unread total. A click opens it; a drag moves it.
class LiveChatBubble : public QWidget {
public:
    struct Content {
        QString title;
        QString subtitle;                   // hidden when empty
        std::optional<QString> avatarName;  // a single chat: its avatar; none: the agent icon
        QString avatarUrl;
        qint64 unread = 0;
    };

    explicit LiveChatBubble(QWidget* parent = nullptr);

    void setContent(const Content& content);
    const Content& content() const { return content_; }
    QString badgeText() const;

    std::function<void()> onTap;
    std::function<void(double dx, double dy)> onDrag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Content content_;
    QWidget* leading_ = nullptr;
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* badge_;
    QVariantAnimation* pulse_;
    double pulseValue_ = 0;
    QPoint pressGlobal_;
    QPoint lastGlobal_;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace hm
