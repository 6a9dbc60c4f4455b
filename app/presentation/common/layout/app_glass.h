#pragma once

#include <QColor>
#include <QString>

namespace hm {

// The outline of a card: our cards are rounded rectangles; other shapes take no border colour.
struct CardShape {
    enum class Kind { roundedRectangle, other };
    Kind kind = Kind::roundedRectangle;
    double radius = 8;
    QColor borderColor{};
    double borderWidth = 0;
    bool operator==(const CardShape&) const = default;
};

class AppGlass {
public:
    // The theme's card shape (the small radius of the current theme).
    static CardShape cardShape();
    // A rounded card with a 1-pixel outline in `color`; any other shape unchanged.
    static CardShape tintedCardShape(const CardShape& shape, const QColor& color);
    // The style of a QFrame with that shape, addressed by its object name.
    static QString styleSheet(const QString& objectName, const CardShape& shape, const QColor& background);
};

}  // namespace hm
