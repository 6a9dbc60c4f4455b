#include "presentation/features/client_detail/client_terms_cards.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/utils/decimal_rounding.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_glyphs.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using L = AppLocalizations;

QWidget* infoChip(char16_t icon, const QString& label, const QString& value) {
    const ThemeData& theme = AppTheme::current();
    auto* chip = new QFrame;
    chip->setObjectName(QStringLiteral("CommissionInfoChip"));
    chip->setStyleSheet(QStringLiteral("#CommissionInfoChip { background: %1; border-radius: %2px; }")
                            .arg(theme.scheme.surfaceContainerLow.name())
                            .arg(12 * theme.radius.scale));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(4);
    auto* iconView = new QLabel(chip);
    iconView->setPixmap(glyphPixmap(icon, 14, theme.scheme.outline));
    row->addWidget(iconView);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(plainLabel(label, TextRole::labelSmall, chip, theme.scheme.outline));
    auto* valueLabel = plainLabel(value, TextRole::bodyMedium, chip, {}, QFont::DemiBold);
    valueLabel->setObjectName(QStringLiteral("CommissionChipValue"));
    column->addWidget(valueLabel);
    row->addLayout(column);
    return chip;
}

QCoro::Task<> togglePoRequired(QWidget* page, state::ProviderContainer* container, QString id, bool value) {
    QPointer<QWidget> self(page);
    try {
        const auto repository = container->read(crmRepositoryProvider());
        co_await repository->togglePoRequired(id, value);
        container->invalidate(clientDetailProvider(id));
        if (self)
            SnackBarHelper::showSuccess(self,
                                        value ? uiText(&L::poRequiredEnabled, "PO requirement enabled")
                                              : uiText(&L::poRequiredDisabled, "PO requirement disabled"));
    } catch (...) {
        if (self) SnackBarHelper::showError(self, failureText(std::current_exception()));
    }
}

}  // namespace

QString commissionPercentText(double percentage) {
    return fixedDecimalText(percentage, 1) + QLatin1Char('%');
}

QWidget* buildClientCommissionCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const ColorScheme& scheme = AppTheme::current().scheme;
    StatusBadgeOptions badge;
    badge.size = BadgeSize::small;
    badge.uppercase = true;
    badge.label =
        client.commissionEnabled ? uiText(&L::enabled, "Enabled") : uiText(&L::disabled, "Disabled");
    badge.variant = client.commissionEnabled ? BadgeVariant::success : BadgeVariant::neutral;
    QWidget* body = nullptr;
    if (client.commissionEnabled) {
        body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto* chips = new QWidget(body);
        auto* wrap = new WrapLayout(chips, 8, 8);
        if (client.commissionType) {
            const QString word = *client.commissionType == CommissionType::inclusive
                                     ? QStringLiteral("Inclusive")
                                     : QStringLiteral("Deductive");
            wrap->addWidget(
                infoChip(ClientGlyph::compareArrows, uiText(&L::commissionType, "Commission Type"), word));
        }
        if (client.commissionRateType) {
            QString word = QStringLiteral("Both");
            if (*client.commissionRateType == CommissionRateType::percentage)
                word = QStringLiteral("Percentage");
            if (*client.commissionRateType == CommissionRateType::fixed) word = QStringLiteral("Fixed");
            wrap->addWidget(
                infoChip(ClientGlyph::calculate, uiText(&L::commissionRateType, "Rate Type"), word));
        }
        if (client.commissionPercentage.value_or(0) > 0) {
            const QString value = context.showMoney ? commissionPercentText(*client.commissionPercentage)
                                                    : QStringLiteral("***");
            wrap->addWidget(
                infoChip(ClientGlyph::percent, uiText(&L::commissionPercentage, "Commission %"), value));
        }
        if (client.commissionFixedAmount.value_or(0) > 0) {
            // In the user's own currency: a fixed "$" would misstate the amount for every other currency.
            wrap->addWidget(infoChip(ClientGlyph::dollar, uiText(&L::commissionFixedAmount, "Fixed Amount"),
                                     context.amount(*client.commissionFixedAmount, 2)));
        }
        column->addWidget(chips);
        auto iconLine = [&](char16_t icon, const QString& text, bool italic) {
            auto* line = new QHBoxLayout;
            line->setSpacing(4);
            auto* iconView = new QLabel(body);
            iconView->setPixmap(glyphPixmap(icon, 14, scheme.outline));
            line->addWidget(iconView, 0, Qt::AlignTop);
            auto* label = plainLabel(text, TextRole::bodySmall, body, scheme.outline);
            label->setWordWrap(true);
            if (italic) {
                QFont font = label->font();
                font.setItalic(true);
                label->setFont(font);
            }
            line->addWidget(label, 1);
            column->addLayout(line);
        };
        if (client.commissionVisibleToCustomer)
            iconLine(Glyph::visibility, uiText(&L::commissionVisibleToCustomer, "Show to Customer"), false);
        if (client.commissionNotes && !client.commissionNotes->isEmpty())
            iconLine(ClientGlyph::notes, *client.commissionNotes, true);
    }
    SectionCardOptions options;
    options.title = uiText(&L::commissionAmount, "Commission");
    options.icon = ClientGlyph::percent;
    options.trailing = new StatusBadge(badge);
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientCommissionCard"));
    return card;
}

QWidget* buildClientPoRequirementCard(const ClientDetailContext& context) {
    auto* toggle = new ToggleSwitch;
    toggle->setObjectName(QStringLiteral("PoRequiredSwitch"));
    toggle->setChecked(context.client.poRequired);
    toggle->setAccessibleName(uiText(&L::poRequired, "Purchase Order Required"));
    QWidget* page = context.page;
    state::ProviderContainer* container = context.container;
    const QString id = context.client.id;
    const bool stored = context.client.poRequired;
    QObject::connect(toggle, &ToggleSwitch::clicked, toggle, [toggle, page, container, id, stored] {
        // The switch shows the stored value until the reloaded client arrives.
        toggle->setChecked(stored);
        togglePoRequired(page, container, id, !stored);
    });
    auto* body = plainLabel(uiText(&L::poRequiredDescription,
                                   "When enabled, a purchase order number will be required to create orders "
                                   "for this client."),
                            TextRole::bodySmall, nullptr, AppTheme::current().scheme.outline);
    body->setWordWrap(true);
    SectionCardOptions options;
    options.title = uiText(&L::poRequired, "Purchase Order Required");
    options.icon = Glyph::receipt;
    options.trailing = toggle;
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientPoRequirementCard"));
    return card;
}

}  // namespace hm
