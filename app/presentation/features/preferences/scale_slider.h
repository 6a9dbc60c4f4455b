#pragma once

#include <QList>
#include <QWidget>
#include <functional>

namespace hm {

// One stop of a size slider: its value and its label.
struct ScaleStop {
    double value;
    QString label;
};

// A slider over a few fixed stops (font size, density, corner radius) with a badge naming the current stop
// and every stop's label underneath.
class ScaleSlider : public QWidget {
public:
    ScaleSlider(char16_t icon, QList<ScaleStop> stops, std::function<void(double)> onChanged,
                const QString& title, double current, QWidget* parent = nullptr);

    // The stop shown in the badge: the one equal to `current`, else the nearest (the larger on a tie).
    static int badgeIndex(const QList<ScaleStop>& sortedStops, double current);
    // The slider's position: the stop equal to `current`, else the first.
    static int positionIndex(const QList<ScaleStop>& sortedStops, double current);
};

}  // namespace hm
