#pragma once

#include <QColor>
#include <QFrame>
#include <optional>

namespace hm {

enum class KpiCardLayout { column, row };

struct KpiCardOptions {
    char16_t icon = 0;
    QString label{};
    QString value{};
    QString caption{};
    QColor color{};                         // the theme's primary colour when invalid
    std::optional<double> changePercent{};  // 12.5 means 12.5 %
    KpiCardLayout layout = KpiCardLayout::column;
    bool iconBox = true;
    bool coloredValue = false;
};

// A key-figure tile: icon, value, label, an optional caption and an optional change percentage.
class KpiCard : public QFrame {
public:
    explicit KpiCard(KpiCardOptions options, QWidget* parent = nullptr);

    // "12.5%" / "-3.2%": one decimal, no plus sign.
    static QString changeText(double percent);
    // Green from 0 up, red below, the same in both brightnesses.
    static QColor changeColor(double percent);
};

}  // namespace hm
