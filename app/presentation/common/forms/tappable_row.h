#pragma once

#include <QWidget>

namespace hm {

// A list row that reacts to a click and to the pointer: tinted while hovered, and in the selection tint
// while it is the current choice.
class TappableRow : public QWidget {
    Q_OBJECT
public:
    explicit TappableRow(bool selected = false, QWidget* parent = nullptr);

    bool isSelectedRow() const { return selected_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected_;
    bool hovered_ = false;
};

}  // namespace hm
