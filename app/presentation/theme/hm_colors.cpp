#include "presentation/theme/hm_colors.h"

#include <stdexcept>

#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

struct TokenRow {
    const char* name;
    QRgb light;
    QRgb dark;
};

constexpr TokenRow kPalette[] = {
    {"ground", 0xFFF1F2F0, 0xFF121416},       {"surface", 0xFFFFFFFF, 0xFF1B1E21},
    {"surface-2", 0xFFE4E7E3, 0xFF24282C},    {"line", 0xFFD3D7D4, 0xFF33383D},
    {"ink", 0xFF15181B, 0xFFEEF0EE},          {"muted", 0xFF545C62, 0xFFA3ABB1},
    {"primary", 0xFF15181B, 0xFFEEF0EE},      {"primary-press", 0xFF2A2F34, 0xFFD5D9D6},
    {"on-primary", 0xFFFFFFFF, 0xFF15181B},   {"signal", 0xFFC40F68, 0xFFFF5FA2},
    {"signal-press", 0xFFA30B57, 0xFFFF7AB3}, {"on-signal", 0xFFFFFFFF, 0xFF15181B},
    {"signal-soft", 0xFFFCE4EF, 0xFF3A1426},  {"paint", 0xFFFF2E93, 0xFFFF2E93},
    {"on-paint", 0xFF15181B, 0xFF15181B},     {"success", 0xFF2B7A48, 0xFF6CC28A},
    {"success-soft", 0xFFE2F1E7, 0xFF17301F}, {"danger", 0xFFBF2E28, 0xFFF08A80},
    {"danger-soft", 0xFFF8E1DF, 0xFF3A1A18},  {"warning", 0xFF8C5A00, 0xFFF2B33D},
    {"warning-fill", 0xFFF2B33D, 0xFFF2B33D}, {"warning-soft", 0xFFFBEFD3, 0xFF3A2E12},
    {"info", 0xFF1E5DA3, 0xFF8DB8EB},         {"info-soft", 0xFFE1EBF6, 0xFF15283E},
    {"focus", 0xFFC40F68, 0xFFFF5FA2},
};

std::vector<std::pair<QString, QRgb>> entriesFor(bool dark) {
    std::vector<std::pair<QString, QRgb>> entries;
    for (const TokenRow& row : kPalette)
        entries.emplace_back(QString::fromLatin1(row.name), dark ? row.dark : row.light);
    return entries;
}

}  // namespace

HmColors::HmColors(bool dark, std::vector<std::pair<QString, QRgb>> entries)
    : dark_(dark), entries_(std::move(entries)) {}

QColor HmColors::operator[](QStringView token) const {
    for (const auto& [name, rgba] : entries_)
        if (name == token) return QColor::fromRgba(rgba);
    throw std::out_of_range("Unknown colour token: " + token.toString().toStdString());
}

bool HmColors::contains(QStringView token) const {
    for (const auto& entry : entries_)
        if (entry.first == token) return true;
    return false;
}

const HmColors& HmColors::light() {
    static const HmColors palette(false, entriesFor(false));
    return palette;
}

const HmColors& HmColors::dark() {
    static const HmColors palette(true, entriesFor(true));
    return palette;
}

QStringList HmColors::tokenNames() {
    QStringList names;
    for (const TokenRow& row : kPalette) names << QString::fromLatin1(row.name);
    return names;
}

const HmColors& hmColors(const QWidget*) {
    return AppTheme::current().brightness == Brightness::dark ? HmColors::dark() : HmColors::light();
}

}  // namespace hm
