#include "presentation/features/quotes/quote_line_types.h"

#include <QStringList>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

using TextGetter = QString (AppLocalizations::*)() const;

struct QuoteLineTypeRow {
    const char16_t* type;
    TextGetter label;  // null: the type as typed
    const char16_t* iconName;
    char16_t glyph;
    std::optional<quint32> color;
};

constexpr const char16_t* kDefaultTypeIcon = u"inventory_2_outlined";
constexpr char16_t kDefaultTypeGlyph = 0xe1a1;

const QuoteLineTypeRow kQuoteLineTypeRows[] = {
    {u"material", &AppLocalizations::material, u"layers", 0xe53b, 0xFF2196F3},
    {u"backsplash", &AppLocalizations::backsplash, u"vertical_align_top", 0xe25a, 0xFF009688},
    {u"waterfall", &AppLocalizations::waterfall, u"waves", 0xe176, 0xFF00BCD4},
    {u"mitered_material", &AppLocalizations::mitered, u"change_history", 0xe86b, 0xFF9C27B0},
    {u"fabrication", &AppLocalizations::fabrication, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
    {u"installation", &AppLocalizations::installation, u"handyman", 0xf10b, 0xFFFF9800},
    {u"edge_finish", &AppLocalizations::edgeFinish, u"border_style", 0xe231, 0xFF9C27B0},
    {u"edge_flat_rate", &AppLocalizations::edgeFinish, u"border_style", 0xe231, 0xFF9C27B0},
    {u"appliance_edge", &AppLocalizations::edgeFinish, u"border_style", 0xe231, 0xFF9C27B0},
    {u"edge", &AppLocalizations::edgeFinish, u"border_style", 0xe231, 0xFF9C27B0},
    {u"cutout", &AppLocalizations::cutout, u"content_cut", 0xe14e, 0xFFF44336},
    {u"mitered", &AppLocalizations::mitered, u"change_history", 0xe86b, 0xFF9C27B0},
    {u"corner", &AppLocalizations::cornerTreatments, u"rounded_corner", 0xe920, 0xFF9C27B0},
    {u"bumpout", nullptr, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
    {u"product", &AppLocalizations::product, u"shopping_bag_outlined", 0xf1cc, 0xFF2196F3},
    {u"waste", &AppLocalizations::wasteFactor, u"delete_sweep_outlined", 0xe16c, std::nullopt},
    {u"waterfall_install", &AppLocalizations::waterfall, u"waves", 0xe176, 0xFF00BCD4},
    {u"waterfall_labor", &AppLocalizations::waterfall, u"waves", 0xe176, 0xFF00BCD4},
    {u"delivery", &AppLocalizations::delivery, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
    {u"shipping", nullptr, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
    {u"labor", &AppLocalizations::labor, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
    {u"item", nullptr, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
    {u"other", &AppLocalizations::accountTypeOther, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
    {u"custom", nullptr, kDefaultTypeIcon, kDefaultTypeGlyph, std::nullopt},
};

const QuoteLineTypeRow* quoteLineTypeRow(const QString& type) {
    const QString lower = type.toLower();
    for (const QuoteLineTypeRow& row : kQuoteLineTypeRows) {
        if (lower == QStringView(row.type)) return &row;
    }
    return nullptr;
}

}  // namespace

QString quoteLineTypeLabel(const QString& type, const AppLocalizations& texts) {
    if (type.isEmpty()) return {};
    const QuoteLineTypeRow* row = quoteLineTypeRow(type);
    if (!row || !row->label) return type;
    return (texts.*(row->label))();
}

QString quoteLineTypeIconName(const QString& type) {
    if (type.isEmpty()) return {};
    const QuoteLineTypeRow* row = quoteLineTypeRow(type);
    return QString::fromUtf16(row ? row->iconName : kDefaultTypeIcon);
}

char16_t quoteLineTypeGlyph(const QString& type) {
    if (type.isEmpty()) return 0;
    const QuoteLineTypeRow* row = quoteLineTypeRow(type);
    return row ? row->glyph : kDefaultTypeGlyph;
}

std::optional<quint32> quoteLineTypeColor(const QString& type) {
    const QuoteLineTypeRow* row = type.isEmpty() ? nullptr : quoteLineTypeRow(type);
    return row ? row->color : std::nullopt;
}

const QStringList& quoteLineKnownTypes() {
    static const QStringList types = [] {
        QStringList all;
        for (const QuoteLineTypeRow& row : kQuoteLineTypeRows) all << QString::fromUtf16(row.type);
        return all;
    }();
    return types;
}

}  // namespace hm
