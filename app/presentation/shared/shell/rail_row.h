#pragma once

#include <QAbstractButton>

namespace hm {

// "7", "99", then "99+" from 100 on; empty at 0 or below (no badge).
QString badgeCountText(int count);

// One row of the navigation rail: a door (icon, label, lock, badge) or a page under the active door (dot,
// label, lock). It draws itself in the rail's own colours, which do not follow the theme.
class RailRow : public QAbstractButton {
public:
    enum class Kind { door, page };

    RailRow(Kind kind, const QString& label, char16_t icon, QWidget* parent = nullptr);

    void setActive(bool active);
    void setLocked(bool locked);
    void setBadgeCount(int count);
    bool isActive() const { return active_; }
    bool isLocked() const { return locked_; }
    int badgeCount() const { return badge_; }
    Kind kind() const { return kind_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Kind kind_;
    char16_t icon_;
    bool active_ = false;
    bool locked_ = false;
    bool hovered_ = false;
    int badge_ = 0;
};

}  // namespace hm
