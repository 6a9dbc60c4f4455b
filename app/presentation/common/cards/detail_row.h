#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <optional>

namespace hm {

struct DetailRowOptions {
    char16_t icon = 0;  // none when 0
    QColor valueColor;  // the text colour when invalid
    std::optional<int> valueWeight;
    std::optional<QMargins> spacing;  // 8 below the row when none
};

// A read-only label and value of a detail view. Labels sit in a column of a fixed width, so a column of
// rows reads as a table; a width of 0 leaves the label out. Long values wrap inside their own column.
class DetailRow : public QWidget {
public:
    DetailRow(const QString& label, const QString& value, int labelWidth,
              const DetailRowOptions& options = {}, QWidget* parent = nullptr);
};

}  // namespace hm
