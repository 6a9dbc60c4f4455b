#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "data/json/json_fwd.h"
#include "presentation/features/quotes/tax_category.h"

namespace hm {

struct QuoteLineItem;

// The editor's working copy of one quote line. Quantity and unit price are held as the texts the user
// sees, in square metres and metres for a metric user; a loaded line also keeps its stored figures, so that
// a field the user never touched is saved exactly as it was read (no rounding through its display text).
struct QuoteLineDraft {
    QString type;
    QString description;
    QString qtyText = QStringLiteral("1");
    QString unitPriceText = QStringLiteral("0");
    QString discountValueText = QStringLiteral("0");
    QString discountType = QStringLiteral("none");
    TaxCategory taxCategory = TaxCategory::other;
    bool taxable = true;
    double taxRate = 0;
    std::optional<QString> areaName;
    std::optional<QString> areaId;
    qint64 areaUnits = 1;
    bool allowDiscount = true;
    bool editablePriceOnQuote = true;
    bool hiddenOnQuote = false;
    std::optional<QString> unit;
    // The user sees metric figures; money is always worked out on the stored imperial figures.
    bool metric = false;

    static QuoteLineDraft fromItem(const QuoteLineItem& item, const QString& currency, bool metric);

    // The saved unit, else the default unit of the trimmed type ("item" when blank).
    QString savedUnit() const;
    // The saved unit as one of the editor's five unit choices.
    QString effectiveUnit() const;
    // The quantity text as a number; none when it does not read (a field error that blocks the save).
    std::optional<double> quantity() const;
    double unitPrice() const;
    double discountValue() const;
    // Quantity x unit price before the line discount, on the figures that are saved, so a metric display
    // never moves the totals (0 while the quantity does not read).
    double gross() const;
    double lineTotal() const;
    double taxAmount() const;
    // Empty description and a price of exactly 0.
    bool isBlank() const;
    // The quantity and unit price to store, in imperial shop units.
    std::pair<double, double> stored(bool metric) const;
    // The line object of a save, keys in the backend's order.
    Json toJson(bool metric) const;

private:
    // What a loaded line showed and stored; a field still showing its loaded text saves its stored figure.
    struct Loaded {
        QString qtyText;
        QString unitPriceText;
        std::optional<QString> unit;
        double qty = 0;
        double unitPrice = 0;
    };
    std::optional<Loaded> loaded_;

    // The totals read every line many times over and reading the texts is most of their work, so the
    // figures are kept with the texts and unit they were read from and read again only when those change.
    struct Read {
        QString qtyText;
        QString unitPriceText;
        QString discountValueText;
        QString type;
        std::optional<QString> unit;
        bool metric = false;
        std::optional<double> qty;
        double unitPrice = 0;
        double discountValue = 0;
        std::pair<double, double> stored;
    };
    const Read& read(bool metric) const;
    mutable std::optional<Read> read_;
};

// A quantity text: rounded to `decimals` places, a whole result without a fraction ("3", "2.5", "9.29").
QString quoteQtyText(double value, int decimals = 2);
// The (quantity, unit price) texts of stored figures in the unit the user sees.
std::pair<QString, QString> quoteLineFieldTexts(const std::optional<QString>& unit, const QString& currency,
                                                bool metric, double qty, double unitPrice);
// The figures to store from typed texts: metric figures converted back and rounded to 4 decimals; none for
// the quantity when its text does not read.
std::pair<std::optional<double>, double> quoteLineStoredValues(const QString& qtyText,
                                                               const QString& unitPriceText,
                                                               const std::optional<QString>& unit,
                                                               bool metric);

}  // namespace hm
