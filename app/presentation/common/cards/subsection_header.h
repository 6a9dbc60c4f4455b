#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <optional>

#include "presentation/theme/text_styles.h"

namespace hm {

struct SubsectionHeaderOptions {
    QString title{};
    char16_t icon = 0;
    QColor color{};                     // the theme's primary colour when invalid
    std::optional<QMargins> padding{};  // 8 at the bottom only when none
    int iconSize = 18;
    std::optional<TextRole> textRole{};  // the small title style at weight 600 in the colour when none
    QWidget* trailing = nullptr;
};

// The title line of a block inside a card or sheet.
class SubsectionHeader : public QWidget {
public:
    explicit SubsectionHeader(SubsectionHeaderOptions options, QWidget* parent = nullptr);
};

}  // namespace hm
