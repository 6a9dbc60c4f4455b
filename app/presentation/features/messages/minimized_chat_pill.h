#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace hm {

class ElidedLabel;

// The minimised floating job chat: the job's code (or title) and its unread total; a click brings the
// window back, the cross closes it.
class MinimizedChatPill : public QWidget {
public:
    MinimizedChatPill(std::function<void()> onTap, std::function<void()> onClose, QWidget* parent = nullptr);

    void setContent(const QString& label, qint64 count);
    QString label() const;
    QString badgeText() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onTap_;
    ElidedLabel* label_;
    QLabel* badge_;
};

}  // namespace hm
