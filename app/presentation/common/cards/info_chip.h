#pragma once

#include <QColor>
#include <QFrame>

namespace hm {

struct InfoChipOptions {
    QString label{};
    char16_t icon = 0;
    QColor color{};  // the on-surface-variant colour when invalid
    bool compact = false;
};

// A soft outlined chip with an icon: the colour at 10 % as fill and 30 % as border.
class InfoChip : public QFrame {
public:
    explicit InfoChip(InfoChipOptions options, QWidget* parent = nullptr);
    QColor color() const { return color_; }

private:
    QColor color_;
};

}  // namespace hm
