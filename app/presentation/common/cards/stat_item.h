#pragma once

#include <QColor>
#include <QWidget>

namespace hm {

enum class StatItemLayout { iconValueTop, valueTop, horizontal, compact };

struct StatItemOptions {
    QString value{};  // already formatted
    QString label{};
    char16_t icon = 0;
    QString hint{};
    QColor color{};  // the theme's primary colour when invalid
    StatItemLayout layout = StatItemLayout::iconValueTop;
};

// One key figure: value and label (and optionally an icon and a hint) in one of four layouts.
class StatItem : public QWidget {
public:
    explicit StatItem(StatItemOptions options, QWidget* parent = nullptr);

    // The colour the value and icon are drawn in (amber and orange darkened on light backgrounds).
    QColor drawnColor() const { return color_; }
    static QString layoutName(StatItemLayout layout);

private:
    QColor color_;
};

}  // namespace hm
