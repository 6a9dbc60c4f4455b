#include "presentation/features/billing/invoice_status_kpi_bar.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "data/json/json.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

double figureAmount(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

const Json& figureObject(const Json& object, const char* key) {
    static const Json empty = Json::object();
    if (!object.is_object()) return empty;
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : empty;
}

// A tile that reports its taps.
class KpiTileView : public QFrame {
public:
    explicit KpiTileView(std::function<void()> onTap) : onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace

QList<InvoiceKpiTile> InvoiceStatusKpiBar::tiles(const JsonValue& figures, const AppLocalizations& texts,
                                                 const QColor& ink, const QColor& muted) {
    static const Json noFigures = Json::object();
    const Json& root = figures.isObject() ? figures.get() : noFigures;
    const Json& byStatus = figureObject(root, "by_status");
    QList<InvoiceKpiTile> tiles;
    tiles << InvoiceKpiTile{texts.invoiced(), std::nullopt, figureAmount(root, "total"),
                            int(figureAmount(root, "total_invoices")), ink};
    const struct {
        QString label;
        const char* status;
        QColor color;
    } rows[] = {
        {texts.requisitionStatusDraft(), "draft", muted},
        {texts.invoiceStatusIssued(), "sent", QColor(0xFF2196F3)},
        {texts.invoiceStatusPartiallyPaid(), "partially_paid", QColor(0xFFFFC107)},
        {texts.paymentStatusPaid(), "paid", QColor(0xFF4CAF50)},
        {texts.commissionStatusCancelled(), "cancelled", muted},
        {texts.invoiceStatsOutstanding(), "outstanding", QColor(0xFF8C5A00)},
        {texts.invoiceStatsOverdue(), "overdue", QColor(0xFFBF2E28)},
    };
    for (const auto& row : rows) {
        const Json& figure = figureObject(byStatus, row.status);
        tiles << InvoiceKpiTile{row.label, QString::fromLatin1(row.status), figureAmount(figure, "amount"),
                                int(figureAmount(figure, "count")), row.color};
    }
    return tiles;
}

int InvoiceStatusKpiBar::tilesPerRow(int width) {
    return std::clamp((width + 4) / 154, 2, 8);
}

InvoiceStatusKpiBar::InvoiceStatusKpiBar(const JsonValue& figures, const CurrencyFormatContext& money,
                                         std::optional<QString> selected, OnSelect onSelect, QWidget* parent)
    : QFrame(parent), money_(money), selected_(std::move(selected)), onSelect_(std::move(onSelect)) {
    setObjectName(QStringLiteral("invoiceStatusKpiBar"));
    const HmColors& colors = hmColors(this);
    tiles_ = tiles(figures, uiTexts(), colors[u"ink"], colors[u"muted"]);
    setStyleSheet(QStringLiteral("QFrame#invoiceStatusKpiBar { background: %1; border: 1px solid %2;"
                                 " border-radius: 12px; }")
                      .arg(colors[u"surface"].name(), colors[u"line"].name()));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(8, 8, 8, 8);
    grid_->setSpacing(4);
    for (const InvoiceKpiTile& tile : tiles_) tileViews_ << buildTile(tile);
    layoutTiles();
}

QWidget* InvoiceStatusKpiBar::buildTile(const InvoiceKpiTile& tile) {
    const bool selected = tile.status == selected_;
    const QColor color =
        readableWarmColor(tile.color, hmColors(this).isDark() ? Brightness::dark : Brightness::light);
    const std::optional<QString> status = tile.status;
    auto* view = new KpiTileView([this, selected, status] {
        if (onSelect_) onSelect_(selected ? std::nullopt : status);
    });
    view->setObjectName(QStringLiteral("invoiceKpi-") + status.value_or(QStringLiteral("all")));
    view->setToolTip(selected || !status ? uiText(&AppLocalizations::kpiTileShowAll, "Show all")
                                         : uiTexts().kpiTileShowOnly(tile.label));
    QColor fill = color;
    fill.setAlphaF(0.12f);
    QColor border = color;
    border.setAlphaF(selected ? 0.6f : 0.0f);
    view->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3;"
                                       " border-radius: 8px; }")
                            .arg(view->objectName(),
                                 selected ? fill.name(QColor::HexArgb) : QStringLiteral("transparent"),
                                 border.name(QColor::HexArgb)));
    auto* box = new QVBoxLayout(view);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(2);
    auto* amount = new QLabel(money_.format(tile.amount, 2));
    styleLabel(amount, TextRole::titleMedium, color, QFont::Bold);
    auto* label = new QLabel(tile.label);
    styleLabel(label, TextRole::labelSmall, {}, selected ? QFont::Bold : 0);
    auto* count = new QLabel(uiTexts().invoicesShown(tile.count));
    styleLabel(count, TextRole::labelSmall, hmColors(this)[u"muted"]);
    // The shell's style sheet paints labels in the theme's ink: the tile's colours are set the same way.
    amount->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    count->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors(this)[u"muted"].name()));
    for (QLabel* line : {amount, label, count}) {
        line->setAlignment(Qt::AlignCenter);
        box->addWidget(line);
    }
    return view;
}

void InvoiceStatusKpiBar::layoutTiles() {
    const int available = std::max(0, width() - 16);
    // Narrow bars keep one row of tiles that the screen lets scroll sideways.
    const int perRow = available < 600 ? int(tileViews_.size()) : tilesPerRow(available);
    if (perRow == laidOutFor_) return;
    laidOutFor_ = perRow;
    for (QWidget* view : tileViews_) grid_->removeWidget(view);
    for (int i = 0; i < tileViews_.size(); ++i) {
        grid_->addWidget(tileViews_[i], i / perRow, i % perRow);
        tileViews_[i]->setMinimumWidth(available < 600 ? 140 : 0);
    }
    for (int column = 0; column < 8; ++column) grid_->setColumnStretch(column, column < perRow ? 1 : 0);
}

void InvoiceStatusKpiBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutTiles();
}

}  // namespace hm
