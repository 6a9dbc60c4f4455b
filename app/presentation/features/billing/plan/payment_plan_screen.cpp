#include "presentation/features/billing/plan/payment_plan_screen.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_plan_actions.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/invoice_detail_cards.h"
#include "presentation/features/billing/detail/invoice_detail_l10n.h"
#include "presentation/features/billing/plan/payment_plan_draft.h"
#include "presentation/features/quotes/installment_edit_dialog.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString planCountIssueText(const QString& key) {
    const AppLocalizations& texts = uiTexts();
    if (key == u"pleaseEnterNumberOfInstallments") return texts.pleaseEnterNumberOfInstallments();
    if (key == u"maximum24Installments") return texts.maximum24Installments();
    return texts.mustBeAtLeast2Installments();
}

}  // namespace

void PaymentPlanServices::fillDefaults() {
    if (!close) {
        close = [](bool) {
            const ShellRouter& router = shellTargetRouter();
            if (router.canPop && router.canPop() && router.pop) router.pop();
        };
    }
    if (!today) today = [] { return QDate::currentDate(); };
    if (!pickDate) pickDate = &DateRangeField::calendarPicker;
    if (!editInstallment) editInstallment = &InstallmentEditDialog::ask;
}

PaymentPlanScreen::PaymentPlanScreen(state::ProviderContainer& container, QString invoiceId,
                                     PaymentPlanServices services, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , invoiceId_(std::move(invoiceId))
    , services_(std::move(services)) {
    setObjectName(QStringLiteral("PaymentPlanScreen"));
    services_.fillDefaults();
    const AppLocalizations& texts = uiTexts();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 10, 16, 6);
    auto* title = new QLabel(texts.createPaymentPlan(), this);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    bar->addWidget(title, 1);
    create_ = new QPushButton(texts.create(), this);
    create_->setObjectName(QStringLiteral("paymentPlanCreate"));
    create_->setProperty("hmVariant", QStringLiteral("filled"));
    create_->setCursor(Qt::PointingHandCursor);
    connect(create_, &QPushButton::clicked, this, [this] { createPlan(); });
    bar->addWidget(create_);
    page->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    page->addWidget(scroll_, 1);
    scroll_->setWidget(new AppLoader(40));
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, invoiceProvider(invoiceId_), [this](const state::AsyncValue<Invoice>& value) {
        if (const Invoice* invoice = value.valueOrNull()) {
            present(*invoice);
        } else if (value.hasError()) {
            scroll_->setWidget(
                new ErrorState({.message = friendlyErrorMessage(value.error()),
                                .onRetry = [this] { container_.invalidate(invoiceProvider(invoiceId_)); }}));
        }
    });
}

PaymentPlanScreen::~PaymentPlanScreen() = default;

AppFormField* PaymentPlanScreen::countField() const {
    return count_;
}

bool PaymentPlanScreen::moneyShown() const {
    return container_.read(financialVisibilityProvider);
}

QString PaymentPlanScreen::money(double amount) const {
    if (!moneyShown()) return QStringLiteral("***");
    return quoteMoneyText(
        invoice_ && !invoice_->currency.isEmpty() ? invoice_->currency : QStringLiteral("USD"), amount);
}

void PaymentPlanScreen::present(const Invoice& invoice) {
    const AppLocalizations& texts = uiTexts();
    invoice_ = std::make_shared<Invoice>(invoice);
    const double balance = paymentPlanBalance(invoice.balanceDueRaw, invoice.totalPaid, invoice.total);
    if (!draft_) {
        draft_ = std::make_unique<PaymentPlanDraft>(balance, services_.today().addDays(7));
        draft_->layOut(countText_.toInt());
    }
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("paymentPlanBody"));
    auto* outer = new QHBoxLayout(body);
    outer->setContentsMargins(16, 12, 16, 24);
    auto* form = new QWidget(body);
    form->setMaximumWidth(760);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    outer->addStretch(1);
    outer->addWidget(form, 100);
    outer->addStretch(1);

    auto* money = new QWidget;
    auto* moneyColumn = new QVBoxLayout(money);
    moneyColumn->setContentsMargins(0, 0, 0, 0);
    moneyColumn->setSpacing(6);
    billingFigureRow(moneyColumn, QStringLiteral("Subtotal"), this->money(invoice.subtotal), money);
    billingFigureRow(moneyColumn, texts.tax(), this->money(invoice.tax), money);
    billingFigureRow(moneyColumn, texts.totalAmount(), this->money(invoice.total), money);
    billingFigureRow(moneyColumn, texts.balanceDue(), this->money(balance), money, true,
                     QColor::fromRgba(0xFFB26A00));
    column->addWidget(
        new SectionCard({.title = texts.invoiceHashNumber(invoice.invoiceNumber), .icon = 0xe8b0}, money));
    column->addWidget(
        new InfoBanner({.message = texts.paymentPlanTaxDistributionInfo(), .type = InfoBannerType::info}));

    auto* details = new QWidget;
    auto* detailsColumn = new QVBoxLayout(details);
    detailsColumn->setContentsMargins(0, 0, 0, 0);
    detailsColumn->setSpacing(12);
    AppFormFieldOptions count;
    count.label = texts.numberOfInstallments();
    count.prefixIcon = char16_t(0xe400);
    count.inputFormatters = {std::make_shared<NumericInputFormatter>(0, 0.0)};
    count.onChanged = [this](const QString& text) {
        countText_ = text;
        const std::optional<QString> issue = PaymentPlanDraft::countIssue(text);
        if (count_) count_->setErrorText(issue && showCountError_ ? planCountIssueText(*issue) : QString());
        draft_->layOut(issue ? 0 : text.trimmed().toInt());
        showSchedule();
    };
    count_ = new AppFormField(count, details);
    count_->setObjectName(QStringLiteral("paymentPlanCount"));
    count_->setText(countText_);
    detailsColumn->addWidget(count_);
    AppDropdownFieldOptions frequency;
    frequency.label = texts.paymentFrequency();
    frequency.prefixIcon = char16_t(0xe916);
    for (PaymentPlanFrequency value : {PaymentPlanFrequency::weekly, PaymentPlanFrequency::biweekly,
                                       PaymentPlanFrequency::monthly, PaymentPlanFrequency::custom})
        frequency.items.append({int(value), paymentPlanFrequencyLabel(value), std::nullopt, QString()});
    frequency.value = int(draft_->frequency);
    frequency.onChanged = [this](const QVariant& value) {
        if (!value.isValid()) return;
        draft_->frequency = PaymentPlanFrequency(value.toInt());
        draft_->layOut(PaymentPlanDraft::countIssue(countText_) ? 0 : countText_.trimmed().toInt());
        QMetaObject::invokeMethod(
            this, [this] { present(*invoice_); }, Qt::QueuedConnection);
    };
    auto* frequencyField = new AppDropdownField(frequency, details);
    frequencyField->setObjectName(QStringLiteral("paymentPlanFrequency"));
    detailsColumn->addWidget(frequencyField);
    auto* first = new QPushButton(
        glyphIcon(0xe916, 18, hmColors(this)[u"primary"]),
        texts.firstPaymentDate() + QStringLiteral(": ") + texts.formatShortDate(draft_->firstDate), details);
    first->setObjectName(QStringLiteral("paymentPlanFirstDate"));
    first->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(first, &QPushButton::clicked, this, [this] {
        const QDate today = services_.today();
        const std::optional<QDate> picked =
            services_.pickDate(this, draft_->firstDate, today, today.addDays(365));
        if (!picked) return;
        draft_->firstDate = *picked;
        draft_->layOut(PaymentPlanDraft::countIssue(countText_) ? 0 : countText_.trimmed().toInt());
        present(*invoice_);
    });
    detailsColumn->addWidget(first, 0, Qt::AlignLeft);
    column->addWidget(new SectionCard({.title = texts.paymentPlanDetails(), .icon = 0xe8b5}, details));

    auto* schedule = new QWidget;
    schedule->setObjectName(QStringLiteral("paymentPlanSchedule"));
    new QVBoxLayout(schedule);
    schedule_ = schedule;
    column->addWidget(new SectionCard({.title = texts.installmentSchedule(), .icon = 0xe614}, schedule));
    auto* summary = new QLabel;
    summary->setObjectName(QStringLiteral("paymentPlanSummary"));
    summary->setWordWrap(true);
    summary_ = summary;
    column->addWidget(new SectionCard({.background = QColor(0x21, 0x96, 0xF3, 24)}, summary));
    column->addWidget(
        new InfoBanner({.message = texts.installmentNotificationInfo(), .type = InfoBannerType::info}));
    column->addStretch(1);
    scroll_->setWidget(body);
    showSchedule();
}

void PaymentPlanScreen::showSchedule() {
    if (!schedule_ || !draft_) return;
    const AppLocalizations& texts = uiTexts();
    auto* layout = static_cast<QVBoxLayout*>(schedule_->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const QList<InstallmentPreview>& rows = draft_->installments();
    if (rows.isEmpty()) {
        auto* empty = billingText(texts.enterInstallmentDetailsToPreview(), TextRole::bodyMedium, schedule_,
                                  hmColors(this)[u"muted"]);
        empty->setAlignment(Qt::AlignCenter);
        layout->addWidget(empty);
    }
    for (const InstallmentPreview& row : rows) {
        auto* card = new TappableRow(false, schedule_);
        card->setObjectName(QStringLiteral("paymentPlanInstallment%1").arg(row.number));
        auto* line = new QHBoxLayout(card);
        line->setContentsMargins(8, 6, 8, 6);
        auto* badge = billingText(QString::number(row.number), TextRole::labelLarge, card,
                                  hmColors(this)[u"primary"], QFont::Bold);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFixedSize(30, 30);
        badge->setStyleSheet(badge->styleSheet() +
                             QStringLiteral("background: rgba(33,150,243,30); border-radius: 15px;"));
        line->addWidget(badge);
        auto* text = new QVBoxLayout;
        text->setSpacing(0);
        text->addWidget(
            billingText(texts.installmentNumber(row.number), TextRole::bodyLarge, card, {}, QFont::Bold));
        text->addWidget(billingText(texts.due() + QStringLiteral(": ") + texts.formatShortDate(row.dueDate),
                                    TextRole::bodySmall, card, hmColors(this)[u"muted"]));
        line->addLayout(text, 1);
        QLabel* amount = billingText(money(row.amount), TextRole::titleMedium, card,
                                     hmColors(this)[u"primary"], QFont::Bold);
        amount->setWordWrap(false);
        line->addWidget(amount);
        auto* edit = new QLabel(card);
        edit->setPixmap(glyphPixmap(0xe3c9, 16, hmColors(this)[u"muted"]));
        line->addWidget(edit);
        const int number = row.number;
        connect(card, &TappableRow::clicked, this, [this, number] { editInstallment(number); });
        layout->addWidget(card);
    }
    if (summary_) {
        const QString each = rows.isEmpty() ? money(0) : money(rows.front().amount);
        const QString last =
            rows.isEmpty() ? QStringLiteral("-") : texts.formatShortDate(rows.back().dueDate);
        summary_->setText(
            QStringLiteral("%1: %2\n%3: %4\n%5: %6\n%7: %8")
                .arg(texts.installmentAmount(), each, texts.totalInstallments(),
                     countText_.trimmed().isEmpty() ? QStringLiteral("0") : countText_.trimmed(),
                     texts.paymentFrequency(), paymentPlanFrequencyLabel(draft_->frequency),
                     texts.finalPaymentDate(), last));
    }
}

QCoro::Task<> PaymentPlanScreen::editInstallment(int number) {
    if (!draft_ || !invoice_) co_return;
    QPointer<PaymentPlanScreen> self(this);
    const QList<InstallmentPreview>& rows = draft_->installments();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [number](const InstallmentPreview& row) { return row.number == number; });
    if (it == rows.end()) co_return;
    const auto answer = co_await services_.editInstallment(this, invoice_->currency, number, it->amount,
                                                           QDateTime(it->dueDate, QTime(12, 0)));
    if (!self || !answer) co_return;
    if (!draft_->edit(number, answer->first, answer->second.date()))
        SnackBarHelper::showWarning(this, uiTexts().invalid());
    showSchedule();
}

QCoro::Task<> PaymentPlanScreen::createPlan() {
    if (creating_ || !draft_ || !invoice_) co_return;
    showCountError_ = true;
    const std::optional<QString> issue = PaymentPlanDraft::countIssue(countText_);
    if (issue) {
        if (count_) count_->setErrorText(planCountIssueText(*issue));
        co_return;
    }
    if (draft_->installments().isEmpty()) co_return;
    QPointer<PaymentPlanScreen> self(this);
    creating_ = true;
    create_->setEnabled(false);
    try {
        auto call =
            container_.notifier(paymentPlanActionsProvider)->createPlan(invoiceId_, draft_->createBody());
        co_await std::move(call);
    } catch (...) {
        if (!self) co_return;
        creating_ = false;
        create_->setEnabled(true);
        SnackBarHelper::showError(this, InvoiceDetailL10n(uiTexts()).planCreateFailed(
                                            friendlyErrorMessage(std::current_exception())));
        co_return;
    }
    if (!self) co_return;
    creating_ = false;
    SnackBarHelper::showSuccess(this, InvoiceDetailL10n(uiTexts()).planCreated());
    services_.close(true);
}

}  // namespace hm
