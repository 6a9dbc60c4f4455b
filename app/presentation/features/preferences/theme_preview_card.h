#pragma once

#include <QColor>
#include <QFrame>

namespace hm {

// A read-only sample of the look an accent colour gives: an avatar with the product name, a list item and
// the two button kinds, drawn from a scheme derived from the colour in the current brightness.
class ThemePreviewCard : public QFrame {
public:
    explicit ThemePreviewCard(const QColor& seed, QWidget* parent = nullptr);
};

}  // namespace hm
