#pragma once

#include <QWidget>
#include <functional>

namespace hm {

enum class DismissDirection { endToStart };

// A card that can be swiped away from the end towards the start (right to left), showing `background`
// behind it while it moves. Past a third of its width it goes, with a heavy haptic tap, and the callback
// runs; released earlier it springs back.
class HapticDismissible : public QWidget {
public:
    HapticDismissible(const QString& key, QWidget* child, QWidget* background,
                      std::function<void(DismissDirection)> onDismissed, QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    int offset() const { return offset_; }
    bool isDismissed() const { return dismissed_; }
    // Moves the card by a drag of `dx` pixels (negative: towards the start) and ends the drag when asked.
    void dragBy(int dx);
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QString key_;
    QWidget* child_;
    QWidget* background_;
    std::function<void(DismissDirection)> onDismissed_;
    int offset_ = 0;
    int pressX_ = -1;
    bool dismissed_ = false;
};

}  // namespace hm
