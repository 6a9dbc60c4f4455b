#include "presentation/features/quotes/quote_line_units.h"

#include <QStringList>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

enum class QuoteLineSuffixClass { area, linear, none };

// What the suffix falls back to when the unit does not decide.
QuoteLineSuffixClass quoteLineSuffixClass(const QString& type) {
    static const QStringList area{QStringLiteral("material"),    QStringLiteral("backsplash"),
                                  QStringLiteral("waterfall"),   QStringLiteral("mitered_material"),
                                  QStringLiteral("fabrication"), QStringLiteral("installation")};
    static const QStringList linear{QStringLiteral("edge_finish"), QStringLiteral("appliance_edge"),
                                    QStringLiteral("mitered"), QStringLiteral("waterfall_labor")};
    if (area.contains(type)) return QuoteLineSuffixClass::area;
    if (linear.contains(type)) return QuoteLineSuffixClass::linear;
    return QuoteLineSuffixClass::none;
}

bool isLinearFeetUnit(const QString& unit) {
    return unit == u"linearFt" || unit == u"linear_ft" || unit == u"lin ft";
}

}  // namespace

bool quoteLineIsHandPriced(const std::optional<QString>& type) {
    if (!type || type->isEmpty()) return true;
    return *type == u"item" || *type == u"other" || *type == u"custom";
}

QString quoteLineUnitSuffix(const std::optional<QString>& type, bool metric,
                            const std::optional<QString>& unit) {
    const QString areaSuffix = metric ? QStringLiteral("m²") : QStringLiteral("sq ft");
    const QString linearSuffix = metric ? QStringLiteral("m") : QStringLiteral("lin ft");
    if (unit) {
        if (*unit == u"sqft") return areaSuffix;
        if (*unit == u"sqm") return QStringLiteral("m²");
        if (isLinearFeetUnit(*unit) || *unit == u"linearM") return linearSuffix;
        if (*unit == u"each" || *unit == u"hour") {
            if (!quoteLineIsHandPriced(type)) return {};
            return *unit == u"hour" ? QStringLiteral("hr") : QStringLiteral("ea");
        }
    }
    switch (quoteLineSuffixClass(type.value_or(QString()))) {
        case QuoteLineSuffixClass::area:
            return areaSuffix;
        case QuoteLineSuffixClass::linear:
            return linearSuffix;
        case QuoteLineSuffixClass::none:
            break;
    }
    return {};
}

double quoteLineDisplayFactor(const std::optional<QString>& type, bool metric,
                              const std::optional<QString>& unit) {
    if (!metric) return 1;
    if (unit && *unit == u"sqm") return 1;
    const QString suffix = quoteLineUnitSuffix(type, true, unit);
    if (suffix == u"m²") return kSquareFeetPerSquareMetre;
    if (suffix == u"m") return kDisplayFeetPerMetre;
    return 1;
}

double quoteLineQtyInShopUnit(const std::optional<QString>& type, bool metric,
                              const std::optional<QString>& unit, double qty) {
    return qty / quoteLineDisplayFactor(type, metric, unit);
}

double quoteLineUnitPriceInShopUnit(const std::optional<QString>& type, bool metric,
                                    const std::optional<QString>& unit, double unitPrice) {
    return unitPrice * quoteLineDisplayFactor(type, metric, unit);
}

QString quoteLineDefaultUnit(const QString& type) {
    static const QStringList area{QStringLiteral("material"), QStringLiteral("fabrication"),
                                  QStringLiteral("installation"), QStringLiteral("backsplash"),
                                  QStringLiteral("waterfall")};
    static const QStringList linear{QStringLiteral("edge_finish"), QStringLiteral("appliance_edge"),
                                    QStringLiteral("mitered")};
    if (area.contains(type)) return QStringLiteral("sqft");
    if (linear.contains(type)) return QStringLiteral("linearFt");
    if (type == u"delivery" || type == u"other") return QStringLiteral("flat");
    return QStringLiteral("each");
}

double quoteLineUnitFactor(const std::optional<QString>& unit, bool metric) {
    if (!metric || !unit) return 1;
    if (*unit == u"sqft") return kSquareFeetPerSquareMetre;
    if (isLinearFeetUnit(*unit)) return kEditorFeetPerMetre;
    return 1;
}

QString quoteLineEffectiveUnit(const QString& savedUnit) {
    if (savedUnit == u"linearFt" || savedUnit == u"lin ft" || savedUnit == u"linearM") {
        return QStringLiteral("linear_ft");
    }
    if (savedUnit == u"sqm") return QStringLiteral("sqft");
    return savedUnit;
}

const QStringList& quoteLineUnitChoices() {
    static const QStringList choices{QStringLiteral("sqft"), QStringLiteral("linear_ft"),
                                     QStringLiteral("each"), QStringLiteral("hour"), QStringLiteral("flat")};
    return choices;
}

QString quoteLineUnitLabel(const QString& unit, const AppLocalizations& texts, bool metric) {
    if (unit == u"sqft") return metric ? texts.priceUnitPerSquareMeter() : texts.priceUnitPerSquareFoot();
    if (unit == u"linear_ft")
        return metric ? texts.priceUnitPerLinearMeter() : texts.priceUnitPerLinearFoot();
    if (unit == u"each") return texts.priceUnitEach();
    if (unit == u"hour") return texts.priceUnitPerHour();
    return texts.priceUnitFlatRate();
}

}  // namespace hm
