#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <functional>
#include <optional>

#include "core/utils/currency_format_context.h"
#include "data/json/json_value.h"

class QGridLayout;

namespace hm {

class AppLocalizations;

// One figure of the invoice status bar: no status for the first tile, which stands for every invoice.
struct InvoiceKpiTile {
    QString label;
    std::optional<QString> status;
    double amount = 0;
    int count = 0;
    QColor color;
};

// The invoice figures per status as the backend counts them, above the invoice list. A tap on a tile
// narrows the list to its status; a tap on the selected one widens it again.
class InvoiceStatusKpiBar : public QFrame {
public:
    using OnSelect = std::function<void(const std::optional<QString>& status)>;

    InvoiceStatusKpiBar(const JsonValue& figures, const CurrencyFormatContext& money,
                        std::optional<QString> selected, OnSelect onSelect, QWidget* parent = nullptr);

    // The eight tiles in bar order; missing figures count 0.
    static QList<InvoiceKpiTile> tiles(const JsonValue& figures, const AppLocalizations& texts,
                                       const QColor& ink, const QColor& muted);
    // Tiles per row on a wide bar (at least 600): as many 150-wide tiles as fit, 2 to 8.
    static int tilesPerRow(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildTile(const InvoiceKpiTile& tile);
    void layoutTiles();

    QList<InvoiceKpiTile> tiles_;
    CurrencyFormatContext money_;
    std::optional<QString> selected_;
    OnSelect onSelect_;
    QList<QWidget*> tileViews_;
    QGridLayout* grid_;
    int laidOutFor_ = -1;
};

}  // namespace hm
