#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace hm {

// One of the two tabs of a job's chat (team, client): a pill in the tab's colour while chosen, with the
// tab's unread count.
class ChatTabChip : public QWidget {
public:
    ChatTabChip(char16_t icon, const QString& label, const QColor& accent, std::function<void()> onTap,
                QWidget* parent = nullptr);

    void setSelected(bool selected);
    void setUnreadCount(qint64 count);
    bool isSelected() const { return selected_; }
    QString badgeText() const;
    // "7", "99", then "99+".
    static QString countText(qint64 count);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle();

    char16_t icon_;
    QColor accent_;
    std::function<void()> onTap_;
    QLabel* iconLabel_;
    QLabel* label_;
    QLabel* badge_;
    bool selected_ = false;
    qint64 count_ = 0;
};

}  // namespace hm
