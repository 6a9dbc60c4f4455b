#include "presentation/features/payments/saved_payment_methods_list.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QColor savedMethodBrandColor(const QbPaymentToken& method) {
    if (method.tokenType == QbTokenType::bankAccount) return AppTheme::current().scheme.primary;
    const QString brand = method.cardBrand.value_or(QString()).toLower();
    if (brand == u"visa") return QColor(0xFF1A1F71);
    if (brand == u"mastercard") return QColor(0xFFEB001B);
    if (brand == u"amex" || brand == u"american express") return QColor(0xFF006FCF);
    if (brand == u"discover") return QColor(0xFFFF6000);
    return AppTheme::current().scheme.primary;
}

}  // namespace

SavedPaymentMethodsList::SavedPaymentMethodsList(state::ProviderContainer& container, QString clientId,
                                                 std::optional<QString> selectedId,
                                                 std::function<void(const QbPaymentToken&)> onSelected,
                                                 QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , clientId_(std::move(clientId))
    , selectedId_(std::move(selectedId))
    , onSelected_(std::move(onSelected))
    , body_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("savedPaymentMethodsList"));
    body_->setContentsMargins(0, 0, 0, 0);
    if (clientId_.isEmpty()) {
        render();
        return;
    }
    watch_ = std::make_unique<state::ProviderSubscription>(container_.listen(
        qbPaymentMethodsProvider(clientId_),
        [this](const state::AsyncValue<std::vector<QbPaymentToken>>&) { render(); }, true));
}

SavedPaymentMethodsList::~SavedPaymentMethodsList() {
    if (watch_) watch_->close();
}

void SavedPaymentMethodsList::setSelectedId(std::optional<QString> id) {
    selectedId_ = std::move(id);
    render();
}

bool SavedPaymentMethodsList::pick(const QString& id) {
    for (const QbPaymentToken& method : methods_) {
        if (method.id != id) continue;
        if (!method.canBeUsed()) return false;
        if (onSelected_) onSelected_(method);
        return true;
    }
    return false;
}

void SavedPaymentMethodsList::render() {
    clearLayoutLater(body_);
    methods_.clear();
    const auto showEmpty = [this] {
        EmptyStateOptions empty;
        empty.icon = 0xe870;
        empty.title = uiText(&L::noSavedPaymentMethods, "No saved payment methods");
        empty.message = uiText(&L::addNewCardMessage, "Add a new card...");
        body_->addWidget(new EmptyState(std::move(empty)));
    };
    if (clientId_.isEmpty()) {
        showEmpty();
        return;
    }
    const auto value = container_.read(qbPaymentMethodsProvider(clientId_));
    if (value.isLoading() && !value.valueOrNull()) {
        body_->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        return;
    }
    if (value.hasError() && !value.valueOrNull()) {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        auto* icon = new QLabel;
        icon->setPixmap(glyphPixmap(Glyph::errorOutline, 48, AppTheme::current().scheme.error));
        auto* text = new QLabel(uiText(&L::errorLoadingPaymentMethods, "Error loading payment methods"));
        auto* retry = new QPushButton(uiText(&L::tryAgain, "Try again"));
        retry->setProperty("hmVariant", QStringLiteral("text"));
        connect(retry, &QPushButton::clicked, this,
                [this] { container_.invalidate(qbPaymentMethodsProvider(clientId_)); });
        column->addWidget(icon, 0, Qt::AlignCenter);
        column->addWidget(text, 0, Qt::AlignCenter);
        column->addWidget(retry, 0, Qt::AlignCenter);
        body_->addWidget(box);
        return;
    }
    methods_ = *value.valueOrNull();
    if (methods_.empty()) {
        showEmpty();
        return;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* card = new QFrame;
    card->setProperty("hmCard", true);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* group = new QButtonGroup(card);
    for (const QbPaymentToken& method : methods_) {
        const bool usable = method.canBeUsed();
        const bool chosen = selectedId_ == method.id;
        auto* row = new QFrame;
        row->setObjectName(QStringLiteral("savedMethod-") + method.id);
        QColor tint = scheme.primaryContainer;
        tint.setAlphaF(0.3);
        if (chosen)
            row->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;}")
                                   .arg(row->objectName(), tint.name(QColor::HexArgb)));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 12, 16, 12);
        auto* radio = new QRadioButton;
        radio->setEnabled(usable);
        radio->setChecked(chosen);
        group->addButton(radio);
        const QString id = method.id;
        connect(radio, &QRadioButton::clicked, this,
                [this, id] { QTimer::singleShot(0, this, [this, id] { pick(id); }); });
        const QColor colour = savedMethodBrandColor(method);
        auto* icon = new QLabel;
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        QColor iconTint = colour;
        iconTint.setAlphaF(0.1);
        icon->setStyleSheet(
            QStringLiteral("background:%1;border-radius:8px;").arg(iconTint.name(QColor::HexArgb)));
        icon->setPixmap(glyphPixmap(
            method.tokenType == QbTokenType::card ? char16_t(0xe870) : char16_t(0xe84f), 24, colour));
        auto* texts = new QVBoxLayout;
        auto* name = new QLabel(method.displayName());
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyMedium, usable ? QColor() : scheme.onSurfaceVariant, QFont::Medium);
        texts->addWidget(name);
        if (method.tokenType == QbTokenType::card && method.formattedExpiry()) {
            auto* expiry = new QLabel(QStringLiteral("Expires ") + *method.formattedExpiry());
            styleLabel(expiry, TextRole::bodySmall,
                       method.isExpired() ? scheme.error : scheme.onSurfaceVariant);
            texts->addWidget(expiry);
        }
        if (!usable) {
            auto* status = new QLabel(method.statusText());
            styleLabel(status, TextRole::bodySmall, QColor::fromRgba(method.statusColor()));
            texts->addWidget(status);
        }
        line->addWidget(radio);
        line->addSpacing(8);
        line->addWidget(icon);
        line->addSpacing(12);
        line->addLayout(texts, 1);
        if (method.isDefault) {
            auto* badge = new QLabel(QStringLiteral("Default"));
            badge->setStyleSheet(
                QStringLiteral("color:#2B7A48;background:#1A2B7A48;border-radius:4px;padding:4px 8px;"));
            line->addWidget(badge);
        }
        column->addWidget(row);
    }
    body_->addWidget(card);
}

}  // namespace hm
