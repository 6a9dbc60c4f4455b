#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QScrollArea;
class QStackedLayout;

namespace hm {

class WrapLayout;

// The company schedule's mode buttons: the given modes and, when given, one extra mode after them (the
// labor plan). From 600 px the buttons wrap onto rows; narrower they stand in one row that scrolls sideways,
// the selected mode kept in view.
class ScheduleModeBar : public QWidget {
public:
    static constexpr int kWrapWidth = 600;

    ScheduleModeBar(QStringList labels, int selected, std::function<void(int)> changed,
                    std::optional<QString> extraLabel = std::nullopt, QWidget* parent = nullptr);

    bool wraps() const;
    // Scrolls the sideways row so that the button stands in the middle; nothing when the row does not scroll.
    void reveal(int index, int durationMs);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QList<QAbstractButton*> buttons_;
    int selected_;
    bool placed_ = false;
    bool wrapped_ = false;
    QStackedLayout* stack_;
    QWidget* wrapPage_;
    WrapLayout* wrap_;
    QScrollArea* row_;
    QWidget* rowContent_;
};

}  // namespace hm
