#pragma once

#include <QColor>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

class QWidget;

namespace hm {

// The named colour tokens of the design, one instance per brightness. Every view takes its colours from
// here (through hmColors) so light and dark never drift apart.
class HmColors {
public:
    // The token's colour; a name outside the palette is a programming error and throws std::out_of_range.
    QColor operator[](QStringView token) const;
    bool contains(QStringView token) const;
    bool isDark() const { return dark_; }

    static const HmColors& light();
    static const HmColors& dark();
    // The 25 token names in palette order.
    static QStringList tokenNames();

private:
    HmColors(bool dark, std::vector<std::pair<QString, QRgb>> entries);

    bool dark_;
    std::vector<std::pair<QString, QRgb>> entries_;
};

// The palette of the theme in force for the view (the application's current theme).
const HmColors& hmColors(const QWidget* context = nullptr);

// Colours that stay the same in both themes.
namespace HmFixed {
inline constexpr QRgb kNearBlack = 0xFF15181B;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
// Status colours that messages, banners and badges keep in both brightnesses.
inline constexpr QRgb kSuccess = 0xFF2B7A48;
inline constexpr QRgb kDanger = 0xFFBF2E28;
inline constexpr QRgb kWarning = 0xFF8C5A00;
inline constexpr QRgb kInk = 0xFF15181B;
inline constexpr QRgb kPaint = 0xFFFF2E93;
}  // namespace HmFixed

}  // namespace hm
