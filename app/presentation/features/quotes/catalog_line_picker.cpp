#include "presentation/features/quotes/catalog_line_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/catalog/catalog_l10n.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLabel* catalogCentredText(const QString& text, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    styleLabel(label, TextRole::bodyLarge, color);
    return label;
}

}  // namespace

CatalogLinePicker::CatalogLinePicker(CatalogItemsLoader loader, QString currency,
                                     std::function<void(const CatalogItem&)> onPicked,
                                     std::function<void()> onAddTrades, QWidget* parent)
    : QWidget(parent)
    , loader_(std::move(loader))
    , currency_(std::move(currency))
    , onPicked_(std::move(onPicked))
    , onAddTrades_(std::move(onAddTrades)) {
    setObjectName(QStringLiteral("catalogLinePicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(12);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("catalogSearch"));
    search_->setPlaceholderText(CatalogL10n(uiTexts()).catSearch());
    search_->addAction(glyphIcon(0xe8b6, 18, hmColors(this)[u"muted"]),
                       QLineEdit::LeadingPosition);  // search
    search_->setClearButtonEnabled(true);
    column->addWidget(search_);
    debounce_ = new QTimer(this);
    debounce_->setSingleShot(true);
    debounce_->setInterval(kSearchDelayMs);
    connect(search_, &QLineEdit::textChanged, debounce_, qOverload<>(&QTimer::start));
    connect(debounce_, &QTimer::timeout, this, [this] {
        query_ = search_->text().trimmed();
        load();
    });
    body_ = new QWidget(this);
    bodyColumn_ = new QVBoxLayout(body_);
    bodyColumn_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body_, 1);
    search_->setFocus();
    showBody();
    load();
}

QCoro::Task<std::optional<CatalogItem>> CatalogLinePicker::show(QWidget* context, CatalogItemsLoader load,
                                                                QString currency,
                                                                std::function<void()> openCatalog) {
    auto picked = std::make_shared<std::optional<CatalogItem>>();
    auto addTrades = std::make_shared<bool>(false);
    AppBottomSheet::Builder builder = [=](AppBottomSheet* sheet) -> QWidget* {
        QPointer<AppBottomSheet> guard(sheet);
        return new CatalogLinePicker(
            load, currency,
            [guard, picked](const CatalogItem& item) {
                *picked = item;
                if (guard) guard->finish(true);
            },
            [guard, addTrades] {
                *addTrades = true;
                if (guard) guard->finish();
            });
    };
    co_await AppBottomSheet::show(context, std::move(builder), 0.8, true);
    if (*addTrades && openCatalog) openCatalog();
    co_return *picked;
}

QCoro::Task<> CatalogLinePicker::load() {
    QPointer<CatalogLinePicker> self(this);
    const QString asked = query_;
    try {
        auto call = loader_(asked);
        std::vector<CatalogItem> answer = co_await std::move(call);
        // An answer to a search the user has since changed is dropped.
        if (!self || asked != query_) co_return;
        items_ = std::move(answer);
        failed_ = false;
    } catch (...) {
        if (!self) co_return;
        failed_ = true;
    }
    showBody();
}

void CatalogLinePicker::showBody() {
    while (QLayoutItem* item = bodyColumn_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const HmColors& colors = hmColors(this);
    const CatalogL10n texts(uiTexts());
    if (failed_) {
        shown_ = QStringLiteral("error");
        bodyColumn_->addStretch(1);
        bodyColumn_->addWidget(
            catalogCentredText(uiText(&L::errorOccurred, "An error occurred"), colors[u"ink"], body_));
        auto* retry = new QPushButton(uiText(&L::retry, "Retry"), body_);
        retry->setObjectName(QStringLiteral("catalogRetry"));
        retry->setProperty("hmVariant", QStringLiteral("text"));
        connect(retry, &QPushButton::clicked, this, [this] { load(); });
        bodyColumn_->addWidget(retry, 0, Qt::AlignHCenter);
        bodyColumn_->addStretch(1);
        return;
    }
    if (!items_) {
        shown_ = QStringLiteral("loading");
        auto* bar = new QProgressBar(body_);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedSize(120, 4);
        bodyColumn_->addStretch(1);
        bodyColumn_->addWidget(bar, 0, Qt::AlignHCenter);
        bodyColumn_->addStretch(1);
        return;
    }
    if (items_->empty()) {
        bodyColumn_->addStretch(1);
        if (query_.isEmpty()) {
            shown_ = QStringLiteral("empty");
            bodyColumn_->addWidget(catalogCentredText(texts.catEmpty(), colors[u"ink"], body_));
            auto* add = new QPushButton(glyphIcon(0xe1a1, 18, Qt::white), texts.catAddTrades(), body_);
            add->setObjectName(QStringLiteral("catalogAddTrades"));
            add->setProperty("hmVariant", QStringLiteral("filled"));
            connect(add, &QPushButton::clicked, this, [this] {
                if (onAddTrades_) onAddTrades_();
            });
            bodyColumn_->addWidget(add, 0, Qt::AlignHCenter);
        } else {
            shown_ = QStringLiteral("noResults");
            bodyColumn_->addWidget(
                catalogCentredText(uiText(&L::noResultsFound, "No results found"), colors[u"muted"], body_));
        }
        bodyColumn_->addStretch(1);
        return;
    }
    shown_ = QStringLiteral("list");
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const CatalogItem& item : *items_) {
        auto* row = new TappableRow(false, list);
        row->setObjectName(QStringLiteral("catalogItemRow"));
        row->setCursor(Qt::PointingHandCursor);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 10, 8, 10);
        auto* labels = new QVBoxLayout;
        labels->setSpacing(2);
        auto* name = new QLabel(item.name(), row);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyLarge);
        QString subtitle = texts.catUnit(item.unit());
        if (const std::optional<QString> trade = item.trade())
            subtitle += QStringLiteral(" · ") + texts.catTrade(*trade);
        auto* details = new QLabel(subtitle, row);
        details->setTextFormat(Qt::PlainText);
        styleLabel(details, TextRole::bodySmall, colors[u"muted"]);
        labels->addWidget(name);
        labels->addWidget(details);
        layout->addLayout(labels, 1);
        const std::optional<double> price = item.price();
        auto* money = new QLabel(
            price ? quoteMoneyText(currency_, *price) + QStringLiteral(" / ") + texts.catUnit(item.unit())
                  : texts.catNoPrice(),
            row);
        money->setTextFormat(Qt::PlainText);
        styleLabel(money, TextRole::bodyMedium, price ? colors[u"ink"] : colors[u"warning"],
                   price ? 0 : QFont::DemiBold);
        layout->addWidget(money);
        connect(row, &TappableRow::clicked, this, [this, item] {
            if (onPicked_) onPicked_(item);
        });
        rows->addWidget(row);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    bodyColumn_->addWidget(scroll, 1);
}

}  // namespace hm
