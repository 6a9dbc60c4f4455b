#include "presentation/features/client_detail/client_credit_limit_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/input_formatter_binding.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/glass_panel.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_status_actions.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

using L = AppLocalizations;

QWidget* figureTile(const QString& label, const QString& value, char16_t icon,
                    const QColor& valueColor = {}) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    auto* iconView = new QLabel(content);
    iconView->setPixmap(glyphPixmap(icon, 14, hmColors(content)[u"muted"]));
    top->addWidget(iconView);
    auto* name = plainLabel(label, TextRole::labelSmall, content, hmColors(content)[u"muted"]);
    name->setMinimumWidth(1);
    top->addWidget(name, 1);
    column->addLayout(top);
    auto* amount = plainLabel(value, TextRole::titleSmall, content, valueColor, QFont::DemiBold);
    amount->setObjectName(QStringLiteral("CreditFigureValue"));
    column->addWidget(amount);
    return new GlassPanel(content, QMargins(12, 10, 12, 10), {}, 12);
}

QWidget* usageBar(const Client& client) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor color = client.isOverCreditLimit ? scheme.error : scheme.primary;
    const double usage = clientCreditUsage(client);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* bar = new QProgressBar(holder);
    bar->setObjectName(QStringLiteral("CreditUsageBar"));
    bar->setRange(0, 1000);
    bar->setValue(int(std::lround(usage * 1000)));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    const QColor track =
        scheme.surfaceContainerHighest.isValid() ? scheme.surfaceContainerHighest : scheme.surface;
    const double radius = 4 * AppTheme::current().radius.scale;
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: %3px; }"
                                      "QProgressBar::chunk { background: %2; border-radius: %3px; }")
                           .arg(track.name(), color.name())
                           .arg(radius));
    column->addWidget(bar);
    auto* percent =
        plainLabel(QString::number(std::lround(usage * 100)) + QLatin1Char('%'), TextRole::labelSmall, holder,
                   client.isOverCreditLimit ? scheme.error : scheme.outline, QFont::Medium);
    percent->setObjectName(QStringLiteral("CreditUsagePercent"));
    column->addWidget(percent);
    return holder;
}

QCoro::Task<> openSetDialog(ClientDetailContext context) {
    auto* dialog = new CreditLimitDialog(context, context.page);
    co_await runDialog(dialog);
}

QCoro::Task<> removeLimit(ClientDetailContext context) {
    QPointer<QWidget> page(context.page);
    ConfirmationOptions options;
    options.type = ConfirmationDialogType::destructive;
    options.title = uiText(&L::removeCreditLimit, "Remove Credit Limit");
    options.message = uiText(&L::confirmRemoveCreditLimit,
                             "Are you sure you want to remove the credit limit for this client?");
    options.confirmLabel = uiText(&L::remove, "Remove");
    const std::optional<bool> answer = co_await askConfirmation(context.page, options);
    if (answer != true || !page) co_return;
    try {
        const auto repository = context.container->read(crmRepositoryProvider());
        co_await repository->removeCreditLimit(context.client.id);
        context.container->invalidate(clientDetailProvider(context.client.id));
        if (page) SnackBarHelper::showSuccess(page, uiText(&L::creditLimitRemoved, "Credit limit removed."));
    } catch (...) {
        if (page) SnackBarHelper::showError(page, failureText(std::current_exception()));
    }
}

}  // namespace

double clientCreditUsage(const Client& client) {
    const double limit = client.creditLimit.value_or(1);
    if (limit <= 0) return 0;
    return std::clamp(client.pendingAmount / limit, 0.0, 1.0);
}

bool hasActiveCreditLimit(const Client& client) {
    return client.creditLimitEnabled && client.creditLimit.has_value();
}

QWidget* buildClientCreditLimitCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool active = hasActiveCreditLimit(client);

    auto* trailing = new QWidget;
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->setSpacing(4);
    if (client.isOverCreditLimit) {
        StatusBadgeOptions badge;
        badge.label = uiText(&L::overCreditLimit, "Over Limit");
        badge.variant = BadgeVariant::error;
        badge.size = BadgeSize::small;
        trailingRow->addWidget(new StatusBadge(badge), 0, Qt::AlignVCenter);
    }
    // Setting or removing a limit changes what the client may buy on credit: only users who may edit
    // clients get the menu.
    if (context.canEdit) {
        auto* more = compactIconButton(Glyph::moreHoriz, uiText(&L::more, "More"));
        more->setObjectName(QStringLiteral("CreditLimitMenuButton"));
        ClientDetailContext copy = context;
        QObject::connect(more, &QToolButton::clicked, more, [more, copy, active] {
            QMenu menu(more);
            auto* set = new AppPopupMenuItem(Glyph::edit, uiText(&L::setCreditLimit, "Set Credit Limit"),
                                             QStringLiteral("set"), &menu);
            menu.addAction(set);
            if (active) {
                menu.addAction(AppPopupMenuItem::destructive(
                    Glyph::deleteOutline, uiText(&L::removeCreditLimit, "Remove Credit Limit"),
                    QStringLiteral("remove"), &menu));
            }
            QAction* chosen = menu.exec(more->mapToGlobal(QPoint(0, more->height())));
            if (!chosen) return;
            if (chosen->data().toString() == u"set") openSetDialog(copy);
            if (chosen->data().toString() == u"remove") removeLimit(copy);
        });
        trailingRow->addWidget(more);
    }

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (active) {
        auto* first = new QHBoxLayout;
        first->setSpacing(12);
        first->addWidget(figureTile(uiText(&L::creditLimit, "Credit Limit"),
                                    context.amount(*client.creditLimit), Glyph::payments),
                         1);
        first->addWidget(figureTile(uiText(&L::pendingAmount, "Pending Amount"),
                                    context.amount(client.pendingAmount), Glyph::accessTime),
                         1);
        column->addLayout(first);
        auto* second = new QHBoxLayout;
        second->setSpacing(12);
        second->addWidget(figureTile(uiText(&L::availableCredit, "Available Credit"),
                                     context.amount(client.availableCredit.value_or(0)), Glyph::attachMoney,
                                     client.isOverCreditLimit ? scheme.error : scheme.primary),
                          1);
        second->addWidget(figureTile(uiText(&L::totalRevenue, "Total revenue"),
                                     context.amount(client.totalRevenue), Glyph::trendingUp),
                          1);
        column->addLayout(second);
        column->addWidget(usageBar(client));
        if (client.creditLimitNotes && !client.creditLimitNotes->isEmpty()) {
            auto* notes =
                plainLabel(*client.creditLimitNotes, TextRole::bodySmall, body, scheme.onSurfaceVariant);
            notes->setWordWrap(true);
            column->addWidget(notes);
        }
        if (client.creditLimitApprovedByUser) {
            const QString name = nameOfUser(client.creditLimitApprovedByUser);
            column->addWidget(plainLabel(uiText(&L::approvedBy, "Approved by") + QStringLiteral(": ") + name,
                                         TextRole::bodySmall, body, scheme.onSurfaceVariant));
        }
    } else {
        EmptyStateOptions empty;
        empty.icon = Glyph::payments;
        empty.iconSize = 32;
        empty.title = uiText(&L::noCreditLimitSet, "No credit limit set");
        empty.message = uiText(&L::creditUnlimited, "Unlimited");
        column->addWidget(new EmptyState(empty));
    }

    SectionCardOptions options;
    options.title = uiText(&L::creditLimit, "Credit Limit");
    options.icon = Glyph::payments;
    options.trailing = trailing;
    if (client.isOverCreditLimit) options.titleColor = scheme.error;
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientCreditLimitCard"));
    return card;
}

CreditLimitDialog::CreditLimitDialog(const ClientDetailContext& context, QWidget* parent)
    : QDialog(parent), container_(context.container), page_(context.page), clientId_(context.client.id) {
    setObjectName(QStringLiteral("CreditLimitDialog"));
    setWindowTitle(uiText(&L::setCreditLimit, "Set Credit Limit"));
    const QWidget* window = parent ? parent->window() : nullptr;
    setFixedWidth(window && window->width() < 600 ? 400 : 680);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    auto* title = new QLabel(windowTitle(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);

    const QString code = context.money.currencyCode();
    layout->addWidget(new QLabel(uiText(&L::creditLimit, "Credit Limit"), this));
    auto* amountRow = new QHBoxLayout;
    const QString symbol = context.money.format(0, 0).remove(QLatin1Char('0')).trimmed();
    amountRow->addWidget(new QLabel(symbol + QLatin1Char(' '), this));
    amount_ = new QLineEdit(this);
    amount_->setObjectName(QStringLiteral("CreditLimitAmount"));
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (context.client.creditLimit)
        amount_->setText(CurrencyInputFormatter::format(code, *context.client.creditLimit));
    InputFormatterBinding::attach(amount_, std::make_shared<CurrencyInputFormatter>(code, false));
    amountRow->addWidget(amount_, 1);
    layout->addLayout(amountRow);

    layout->addWidget(new QLabel(uiText(&L::supplierNotes, "Notes"), this));
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("CreditLimitNotes"));
    notes_->setTabChangesFocus(true);
    notes_->setPlainText(context.client.creditLimitNotes.value_or(QString()));
    notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 2 + 18);
    layout->addWidget(notes_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel_->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    saveButton_ = new QPushButton(uiText(&L::save, "Save"), this);
    saveButton_->setObjectName(QStringLiteral("CreditLimitSave"));
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(cancel_);
    actions->addWidget(saveButton_);
    layout->addLayout(actions);
}

void CreditLimitDialog::setSaving(bool saving) {
    saving_ = saving;
    cancel_->setEnabled(!saving);
    saveButton_->setEnabled(!saving);
    saveButton_->setText(saving ? QStringLiteral("…") : uiText(&L::save, "Save"));
}

QCoro::Task<> CreditLimitDialog::save() {
    if (saving_) co_return;
    const double amount = CurrencyInputFormatter::parse(amount_->text());
    if (!(amount > 0)) co_return;
    QPointer<CreditLimitDialog> self(this);
    setSaving(true);
    const QString typed = notes_->toPlainText();
    const std::optional<QString> notes = typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
    state::ProviderContainer* container = container_;
    const QString id = clientId_;
    QPointer<QWidget> page = page_;
    try {
        const auto repository = container->read(crmRepositoryProvider());
        co_await repository->setCreditLimit(id, amount, notes);
    } catch (...) {
        if (self) self->setSaving(false);
        if (page) SnackBarHelper::showError(page, failureText(std::current_exception()));
        co_return;
    }
    if (self) self->accept();
    container->invalidate(clientDetailProvider(id));
    if (page)
        SnackBarHelper::showSuccess(page,
                                    uiText(&L::creditLimitUpdated, "Credit limit updated successfully!"));
}

}  // namespace hm
