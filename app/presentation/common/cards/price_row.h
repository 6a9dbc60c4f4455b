#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "presentation/theme/text_styles.h"

namespace hm {

struct PriceRowOptions {
    QString label{};
    QString amount{};  // may be empty: the label alone
    bool total = false;
    bool bold = false;
    std::optional<TextRole> labelRole{};
    std::optional<TextRole> amountRole{};
    QColor amountColor{};
    char16_t icon = 0;
};

// A label and its amount at both ends of a line of a totals block.
class PriceRow : public QWidget {
public:
    explicit PriceRow(PriceRowOptions options, QWidget* parent = nullptr);
    // The weight and colour the amount is drawn with.
    static int amountWeight(const PriceRowOptions& options);
    static QColor amountColor(const PriceRowOptions& options);
};

}  // namespace hm
