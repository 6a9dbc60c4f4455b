#include "presentation/features/project_billing/request_project_payment_sheet.h"
#include "presentation/features/billing/payment_screen_hooks.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "core/utils/number_text.h"
#include "data/models/app_currency.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/project_payment_link.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/quote_lookups.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_amount_checks.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/project_billing/billing_glyphs.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

}  // namespace

QString projectChargeRoute(double amount, const QString& clientId, const QString& projectId,
                           const QString& description) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("amount"), numberText(amount));
    query.addQueryItem(QStringLiteral("clientId"), clientId);
    query.addQueryItem(QStringLiteral("projectId"), projectId);
    const QString trimmed = description.trimmed();
    if (!trimmed.isEmpty()) query.addQueryItem(QStringLiteral("description"), trimmed);
    return QStringLiteral("/payments/charge?") + query.toString(QUrl::FullyEncoded);
}

RequestProjectPaymentSheet::RequestProjectPaymentSheet(state::ProviderContainer& container, QString projectId,
                                                       QString clientId, QString clientName,
                                                       AppBottomSheet* sheet, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , clientId_(std::move(clientId))
    , clientName_(std::move(clientName))
    , sheet_(sheet) {
    setObjectName(QStringLiteral("requestProjectPaymentSheet"));
    showLink_ = &RequestProjectPaymentSheet::showPaymentLinkResult;
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(16);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(uiText(&L::collectPayment, "Collect Payment"));
    styleLabel(title, TextRole::titleLarge, {}, 600);
    titles->addWidget(title);
    auto* hint = new QLabel(uiText(&L::collectPaymentHelper, "Charge card or generate payment link"));
    styleLabel(hint, TextRole::bodySmall, scheme.onSurfaceVariant);
    titles->addWidget(hint);
    column->addLayout(titles);
    const QString code = SectionFormats::read(container_).money.currencyCode();
    AppFormFieldOptions amount = paymentAmountOptions(code, true);
    amount.autofocus = true;
    amount.validator = [](const QString& text) { return receiptAmountProblem(text); };
    amount_ = new AppFormField(std::move(amount));
    amount_->setObjectName(QStringLiteral("requestPaymentAmount"));
    column->addWidget(amount_);
    AppFormFieldOptions description;
    description.label = uiText(&L::description, "Description") + QStringLiteral(" (") +
                        uiText(&L::optional, "Optional") + u')';
    description_ = new AppFormField(std::move(description));
    description_->setObjectName(QStringLiteral("requestPaymentDescription"));
    column->addWidget(description_);
    charge_ = new QPushButton(uiText(&L::chargeNow, "Charge Now"));
    charge_->setObjectName(QStringLiteral("requestPaymentCharge"));
    charge_->setProperty("hmVariant", QStringLiteral("filled"));
    charge_->setMinimumHeight(44);
    charge_->setIcon(glyphIcon(billing_glyph::creditCard, 18, scheme.onPrimary));
    connect(charge_, &QPushButton::clicked, this, [this] { chargeNow(); });
    column->addWidget(charge_);
    link_ = new QPushButton(uiText(&L::generatePaymentLink, "Generate Payment Link"));
    link_->setObjectName(QStringLiteral("requestPaymentLink"));
    link_->setProperty("hmVariant", QStringLiteral("outlined"));
    link_->setMinimumHeight(44);
    link_->setIcon(glyphIcon(billing_glyph::link, 18, scheme.primary));
    connect(link_, &QPushButton::clicked, this, [this] { sendPaymentLink(); });
    column->addWidget(link_);
    column->addStretch(1);
    scroll->setWidget(holder);
    outer->addWidget(scroll, 1);
}

QCoro::Task<> RequestProjectPaymentSheet::show(state::ProviderContainer& container, QWidget* context,
                                               QString projectId, QString clientId, QString clientName) {
    co_await AppBottomSheet::show(
        context, [&container, projectId, clientId, clientName](AppBottomSheet* sheet) {
            return static_cast<QWidget*>(
                new RequestProjectPaymentSheet(container, projectId, clientId, clientName, sheet));
        });
}

void RequestProjectPaymentSheet::setSending(bool sending) {
    sending_ = sending;
    charge_->setEnabled(!sending);
    link_->setEnabled(!sending);
}

void RequestProjectPaymentSheet::chargeNow() {
    if (!amount_->validate()) return;
    const double amount = CurrencyInputFormatter::parse(amount_->text());
    if (!(amount > 0)) return;
    const QString route = projectChargeRoute(amount, clientId_, projectId_, description_->text());
    state::ProviderContainer* container = &container_;
    const QString projectId = projectId_;
    const ShellRouter& router = shellTargetRouter();
    if (!router.pushThen) {
        navigateFromShell(route, true);
        return;
    }
    // The charge page reports no result through the router: whatever it recorded shows once it closes.
    router.pushThen(route, [container, projectId] {
        container->invalidate(projectPaymentsProvider(projectId));
        container->invalidate(projectInvoicesProvider(projectId));
        invalidateFamily(*container, quotesListProvider);
    });
    if (sheet_) sheet_->finish();
}

QCoro::Task<> RequestProjectPaymentSheet::sendPaymentLink() {
    if (sending_) co_return;
    if (!amount_->validate()) co_return;
    const double amount = CurrencyInputFormatter::parse(amount_->text());
    if (!(amount > 0)) co_return;
    QPointer<RequestProjectPaymentSheet> self(this);
    setSending(true);
    try {
        auto call = requestProjectPaymentLink(container_, projectId_, amount, description_->text());
        const ProjectPaymentLinkAnswer answer = co_await std::move(call);
        if (!self) co_return;
        QWidget* window = sheet_ && sheet_->parentWidget() ? sheet_->parentWidget() : this;
        const ShowLink showLink = showLink_;
        const QString clientName = clientName_;
        if (sheet_) sheet_->finish(true);
        if (answer.payLink && !answer.payLink->isEmpty()) {
            showLink(window, clientName, answer.emailSent, *answer.payLink);
        } else if (answer.emailSent) {
            SnackBarHelper::showSuccess(window, uiTexts().paymentLinkSent(clientName));
        } else {
            SnackBarHelper::showSuccess(window, uiText(&L::invoiceCreated, "Invoice Created"));
        }
        co_return;
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
    if (self) setSending(false);
}

void RequestProjectPaymentSheet::showPaymentLinkResult(QWidget* context, QString clientName, bool emailSent,
                                                       QString link) {
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("paymentLinkResultDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(uiText(&L::invoiceCreated, "Invoice Created"));
    dialog->setMinimumWidth(420);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(dialog);
    auto* titleLine = new QHBoxLayout;
    auto* check = new QLabel;
    check->setPixmap(glyphPixmap(Glyph::checkCircle, 22, scheme.primary));
    titleLine->addWidget(check);
    auto* title = new QLabel(uiText(&L::invoiceCreated, "Invoice Created"));
    styleLabel(title, TextRole::titleMedium, {}, 600);
    titleLine->addWidget(title, 1);
    column->addLayout(titleLine);
    if (emailSent && !clientName.isEmpty()) {
        auto* sent = new QLabel(uiTexts().paymentLinkSent(clientName));
        sent->setTextFormat(Qt::PlainText);
        column->addWidget(sent);
    }
    column->addWidget(new QLabel(uiText(&L::paymentLinkLabel, "Payment link:")));
    auto* linkText = new QLabel(link);
    linkText->setObjectName(QStringLiteral("paymentLinkText"));
    linkText->setTextFormat(Qt::PlainText);
    linkText->setWordWrap(true);
    linkText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    linkText->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;padding:8px;")
                                .arg(scheme.surfaceContainerHighest.name()));
    column->addWidget(linkText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* copy = new QPushButton(uiText(&L::copyLink, "Copy Link"));
    copy->setProperty("hmVariant", QStringLiteral("text"));
    auto* share = new QPushButton(uiText(&L::share, "Share"));
    share->setProperty("hmVariant", QStringLiteral("text"));
    auto* open = new QPushButton(uiText(&L::openLink, "Open Link"));
    open->setProperty("hmVariant", QStringLiteral("filled"));
    const auto toClipboard = [dialog, link] {
        QApplication::clipboard()->setText(link);
        SnackBarHelper::showSuccess(dialog->parentWidget(),
                                    uiText(&L::copiedToClipboard, "Copied to clipboard"));
    };
    QObject::connect(copy, &QPushButton::clicked, dialog, toClipboard);
    // Sharing on the desktop is handing the text over through the clipboard.
    QObject::connect(share, &QPushButton::clicked, dialog, toClipboard);
    QObject::connect(open, &QPushButton::clicked, dialog, [dialog, link] {
        // Only a web page: the link came from the backend, and nothing else may be started through it.
        contact_links::launchWebUri(QUrl(link));
        dialog->accept();
    });
    buttons->addWidget(copy);
    buttons->addWidget(share);
    buttons->addWidget(open);
    column->addLayout(buttons);
    dialog->open();
}

}  // namespace hm
