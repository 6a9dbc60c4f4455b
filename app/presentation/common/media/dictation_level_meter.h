#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QWidget>

namespace hm {

// The live input level of a dictation: one vertical bar per reading, the newest on the right, 32 across.
class DictationLevelMeter : public QWidget {
    Q_OBJECT
public:
    explicit DictationLevelMeter(QWidget* parent = nullptr);

    void setLevels(QList<double> levels, const QColor& color);
    const QList<double>& levels() const { return levels_; }
    // The bars for `levels` (each 0 to 1) in a `width` by `height` area; silence still leaves a 2 px tick.
    static QList<QLineF> bars(const QList<double>& levels, double width, double height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> levels_;
    QColor color_;
};

}  // namespace hm
