#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <optional>

namespace hm {

// How a card processor is named on a method: a label, its picture (or an icon) and a colour. An invalid
// colour means the theme's primary colour.
struct ProcessorMark {
    QString label;
    std::optional<QString> asset;
    char16_t icon = 0;
    QColor color;
};

// The pictures of payment methods and processors, from the assets under "assets/icons/payment/".
class PaymentPictures {
public:
    // The picture for a method or processor name, matched on lower-cased substrings in a fixed order
    // ("Bank Check" is a check before it is a bank); none when nothing matches.
    static std::optional<QString> resolveSvgAsset(const QString& name);
    static ProcessorMark processorMark(const std::optional<QString>& gatewayName);
    // The fallback square's icon and colour for a name without a picture; an invalid colour means the
    // theme's own (tertiary for terminals, outline for the rest).
    static std::pair<char16_t, QColor> fallbackIcon(const QString& name);

    // The asset drawn at `size` with rounded corners; a null pixmap when it cannot be read.
    static QPixmap render(const QString& asset, QSize size, qreal radius = 3);
    // The method's picture, or the fallback square with its icon.
    static QPixmap methodPicture(const QString& name, QSize size);
};

}  // namespace hm
