#include "presentation/common/payments/payment_method_picker_sheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/cards/subsection_header.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/forms/search_field.h"
#include "presentation/common/payments/payment_method_tile.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kCloudDone = 0xe2bf;   // cloud_done
constexpr char16_t kWalletIcon = 0xe850;  // account_balance_wallet

QWidget* sectionHeader(const QString& title, char16_t icon, const QColor& color, QWidget* parent) {
    SubsectionHeaderOptions options;
    options.title = title.toUpper();
    options.icon = icon;
    options.color = color;
    options.iconSize = 16;
    options.padding = QMargins(16, 12, 16, 4);
    options.textRole = TextRole::labelSmall;
    auto* header = new SubsectionHeader(options, parent);
    header->setObjectName(QStringLiteral("PaymentMethodSection"));
    return header;
}

}  // namespace

PaymentMethodPickerSheet::PaymentMethodPickerSheet(QList<PaymentMethod> methods,
                                                   std::optional<PaymentMethod> selected,
                                                   std::function<void(const PaymentMethod&)> onSelected,
                                                   std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , methods_(std::move(methods))
    , selected_(std::move(selected))
    , onSelected_(std::move(onSelected)) {
    setObjectName(QStringLiteral("PaymentMethodPickerSheet"));
    const AppLocalizations& texts = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    DialogHeaderOptions header;
    header.title = texts.paymentMethod();
    header.onClose = std::move(onClose);
    column->addWidget(new DialogHeader(std::move(header), this));
    search_ = new SearchField(
        [this](const QString& text) {
            // The search box also reports cursor moves and focus changes; only a new query rebuilds.
            const QString query = text.trimmed().toLower();
            if (query == query_) return;
            query_ = query;
            rebuild();
        },
        texts.searchPaymentMethodHint(), {}, this);
    search_->setContentsMargins(16, 0, 16, 8);
    column->addWidget(search_);
    setFocusProxy(search_->lineEdit());
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    list_ = new QWidget;
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 16);
    listLayout_->setSpacing(0);
    scroll->setWidget(list_);
    column->addWidget(scroll, 1);
    rebuild();
}

bool PaymentMethodPickerSheet::matchesQuery(const PaymentMethod& method, const QString& query) {
    if (query.isEmpty()) return true;
    return method.name.toLower().contains(query) ||
           method.gatewayName.value_or(QString()).toLower().contains(query);
}

void PaymentMethodPickerSheet::rebuild() {
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    listed_.clear();
    QList<PaymentMethod> online, manual;
    for (const PaymentMethod& method : methods_) {
        if (!matchesQuery(method, query_)) continue;
        (method.paymentGatewayId ? online : manual).append(method);
    }
    const AppLocalizations& texts = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (online.isEmpty() && manual.isEmpty()) {
        auto* none = new QLabel(texts.noResultsFound(), list_);
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(16, 32, 16, 32);
        styleLabel(none, TextRole::bodyMedium, scheme.outline);
        listLayout_->addWidget(none);
        listed_.append(none->text());
    }
    const auto addTiles = [&](const QList<PaymentMethod>& group) {
        for (const PaymentMethod& method : group) {
            const bool chosen = selected_ && selected_->id == method.id;
            auto* tile = new PaymentMethodTile(method, chosen, list_);
            connect(tile, &TappableRow::clicked, this, [this, method] {
                if (onSelected_) onSelected_(method);
            });
            listLayout_->addWidget(tile);
            listed_.append(method.name);
        }
    };
    if (!online.isEmpty()) {
        listLayout_->addWidget(sectionHeader(texts.onlinePayment(), kCloudDone, scheme.primary, list_));
        listed_.append(texts.onlinePayment().toUpper());
        addTiles(online);
        if (!manual.isEmpty()) {
            auto* inset = new QWidget(list_);
            auto* insetLayout = new QHBoxLayout(inset);
            insetLayout->setContentsMargins(16, 4, 16, 4);
            auto* divider = new QFrame(inset);
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.outlineVariant.name()));
            insetLayout->addWidget(divider);
            listLayout_->addWidget(inset);
            listLayout_->addWidget(
                sectionHeader(texts.manualPayment(), kWalletIcon, scheme.onSurfaceVariant, list_));
            listed_.append(texts.manualPayment().toUpper());
        }
    }
    addTiles(manual);
    listLayout_->addStretch(1);
}

}  // namespace hm
