#include "presentation/common/payments/record_manual_deposit_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/time/clock.h"
#include "data/models/app_currency.h"
#include "data/models/quotes/quote.h"
#include "data/repositories/crm_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kTagGlyph = 0xe892;    // label
constexpr char16_t kNotesGlyph = 0xe26c;  // notes
constexpr int kContentWidth = 460;

std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

// The answer (the updated quote) is not needed: the screens reload the quote themselves.
QCoro::Task<void> recordThrough(std::shared_ptr<CrmRepository> repository, ManualQuoteDeposit deposit) {
    co_await repository->recordManualQuoteDeposit(std::move(deposit));
}

}  // namespace

RecordManualDepositDialog::RecordManualDepositDialog(ManualDepositRequest request,
                                                     ManualDepositEnvironment environment, Recorder recorder,
                                                     QWidget* parent)
    : QDialog(parent)
    , request_(std::move(request))
    , environment_(std::move(environment))
    , recorder_(std::move(recorder))
    , paymentDate_(Clock::instance().now().toLocalTime())
    , exportQuickBooks_(environment_.quickBooksActive.value_or(false)) {
    setObjectName(QStringLiteral("RecordManualDepositDialog"));
    const AppLocalizations& texts = uiTexts();
    setWindowTitle(texts.recordManualDepositTitle());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);

    auto* title = new QLabel(texts.recordManualDepositTitle(), this);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll->setWidget(buildContent());
    scroll->setMinimumWidth(kContentWidth + 8);
    scroll->setMinimumHeight(std::min(scroll->widget()->sizeHint().height(), 560));
    column->addWidget(scroll, 1);

    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    cancel_ = new QPushButton(texts.cancel(), this);
    cancel_->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    record_ = new QPushButton(texts.recordManualDeposit(), this);
    record_->setObjectName(QStringLiteral("RecordDepositButton"));
    record_->setProperty("hmVariant", QStringLiteral("filled"));
    record_->setIcon(glyphIcon(Glyph::checkCircleOutline, 18, scheme.onPrimary));
    auto* inside = new QHBoxLayout(record_);
    inside->setContentsMargins(12, 0, 0, 0);
    spinner_ = new AppLoader(20, scheme.onPrimary, QString(), record_);
    spinner_->hide();
    inside->addWidget(spinner_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    inside->addStretch(1);
    connect(record_, &QPushButton::clicked, this, [this] { submit(); });
    actions->addWidget(cancel_);
    actions->addWidget(record_);
    column->addLayout(actions);
    refresh();
}

QWidget* RecordManualDepositDialog::buildContent() {
    const AppLocalizations& texts = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* helper = new QLabel(texts.recordManualDepositHelper(), content);
    helper->setWordWrap(true);
    styleLabel(helper, TextRole::bodySmall, scheme.onSurfaceVariant);
    column->addWidget(helper);
    if (request_.quoteNumber) {
        column->addSpacing(-8);
        auto* number = new QLabel(QLatin1Char('#') + *request_.quoteNumber, content);
        number->setObjectName(QStringLiteral("DepositQuoteNumber"));
        number->setTextFormat(Qt::PlainText);
        styleLabel(number, TextRole::bodyMedium, {}, QFont::DemiBold);
        column->addWidget(number);
    }

    const QString userCurrency = environment_.money.currencyCode();
    AppFormFieldOptions amount;
    amount.label = texts.amount();
    amount.prefixIcon = Glyph::payments;
    amount.prefixText = AppCurrencyInfo::symbol(AppCurrencyInfo::fromCode(userCurrency)) + QLatin1Char(' ');
    if (request_.amount > 0) {
        amount.helperText = texts.recordManualDepositRequested(environment_.money.format(request_.amount));
    }
    amount.inputFormatters = {std::make_shared<CurrencyInputFormatter>(userCurrency, false)};
    amount.onChanged = [this](const QString&) { refresh(); };
    amountField_ = new AppFormField(std::move(amount), content);
    amountField_->setObjectName(QStringLiteral("DepositAmountField"));
    amountField_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QFont big = amountField_->lineEdit()->font();
    big.setBold(true);
    big.setPixelSize(18);
    amountField_->lineEdit()->setFont(big);
    amountField_->setText(CurrencyInputFormatter::format(request_.currency, request_.amount));
    column->addWidget(amountField_);

    AppDropdownFieldOptions method;
    method.label = texts.depositPaymentMethod();
    method.items = {
        DropdownItem{QStringLiteral("cash"), texts.commissionPaymentMethodCash(), std::nullopt, QString()},
        DropdownItem{QStringLiteral("check"), texts.commissionPaymentMethodCheck(), std::nullopt, QString()},
        DropdownItem{QStringLiteral("credit_card"), texts.bankCreditCard(), std::nullopt, QString()},
        DropdownItem{QStringLiteral("bank_transfer"), texts.commissionPaymentMethodBankTransfer(),
                     std::nullopt, QString()},
        DropdownItem{QStringLiteral("other"), texts.accountTypeOther(), std::nullopt, QString()}};
    method.onChanged = [this](const QVariant& value) {
        paymentMethod_ = value.toString();
        methodField_->setValue(value);
        refresh();
    };
    methodField_ = new AppDropdownField(std::move(method), content);
    methodField_->setObjectName(QStringLiteral("DepositMethodField"));
    column->addWidget(methodField_);

    AppFormFieldOptions reference;
    reference.label = texts.depositPaymentReference();
    reference.prefixIcon = kTagGlyph;
    referenceField_ = new AppFormField(std::move(reference), content);
    referenceField_->setObjectName(QStringLiteral("DepositReferenceField"));
    column->addWidget(referenceField_);

    auto* dateFrame = new FieldFrame(content);
    dateFrame->setObjectName(QStringLiteral("DepositDateField"));
    dateFrame->setLabel(texts.paymentDate());
    dateBox_ = new InputBox;
    dateBox_->setPrefixIcon(Glyph::calendar);
    dateText_ = new QLabel;
    dateText_->setObjectName(QStringLiteral("DepositDateText"));
    dateBox_->setContent(dateText_);
    connect(dateBox_, &InputBox::clicked, this, [this] { pickDate(); });
    dateFrame->setBox(dateBox_);
    column->addWidget(dateFrame);

    notesField_ = AppFormField::multiline(texts.supplierNotes(), content, {}, 2, kNotesGlyph);
    notesField_->setObjectName(QStringLiteral("DepositNotesField"));
    column->addWidget(notesField_);

    exportRow_ = new QWidget(content);
    auto* exportLayout = new QHBoxLayout(exportRow_);
    exportLayout->setContentsMargins(0, 0, 0, 0);
    exportBox_ = new QCheckBox(texts.exportPaymentToQuickBooks(), exportRow_);
    exportBox_->setChecked(exportQuickBooks_);
    connect(exportBox_, &QCheckBox::toggled, this, [this](bool on) { exportQuickBooks_ = on; });
    auto* syncIcon = new QLabel(exportRow_);
    syncIcon->setPixmap(glyphPixmap(Glyph::sync, 20, scheme.onSurfaceVariant));
    exportLayout->addWidget(exportBox_, 1);
    exportLayout->addWidget(syncIcon);
    column->addSpacing(-8);
    column->addWidget(exportRow_);
    exportRow_->setVisible(environment_.quickBooksActive.value_or(false));
    column->addStretch(1);
    return content;
}

void RecordManualDepositDialog::setQuickBooksActive(bool active) {
    exportRow_->setVisible(active);
}

double RecordManualDepositDialog::amount() const {
    return CurrencyInputFormatter::parse(amountField_->text());
}

void RecordManualDepositDialog::refresh() {
    dateText_->setText(environment_.dates.formatDate(paymentDate_));
    for (QWidget* input : {static_cast<QWidget*>(amountField_), static_cast<QWidget*>(methodField_),
                           static_cast<QWidget*>(referenceField_), static_cast<QWidget*>(notesField_),
                           static_cast<QWidget*>(dateBox_), static_cast<QWidget*>(exportBox_),
                           static_cast<QWidget*>(cancel_)}) {
        if (input) input->setEnabled(!submitting_);
    }
    if (!record_) return;
    record_->setEnabled(!submitting_ && paymentMethod_ && amount() > 0);
    spinner_->setVisible(submitting_);
    record_->setIcon(submitting_
                         ? QIcon()
                         : glyphIcon(Glyph::checkCircleOutline, 18, AppTheme::current().scheme.onPrimary));
}

void RecordManualDepositDialog::pickDate() {
    if (submitting_) return;
    const QDate today = Clock::instance().now().toLocalTime().date();
    const auto picker = environment_.pickDate ? environment_.pickDate : &DateRangeField::calendarPicker;
    const std::optional<QDate> picked = picker(this, paymentDate_.date(), QDate(2020, 1, 1), today);
    if (!picked || !picked->isValid()) return;
    paymentDate_ = QDateTime(std::clamp(*picked, QDate(2020, 1, 1), today), paymentDate_.time());
    refresh();
}

QCoro::Task<void> RecordManualDepositDialog::submit() {
    const double value = amount();
    if (!paymentMethod_ || submitting_ || !(value > 0)) co_return;
    submitting_ = true;
    refresh();
    ManualQuoteDeposit deposit;
    deposit.quoteId = request_.quoteId;
    deposit.amount = value;
    deposit.paymentMethod = *paymentMethod_;
    deposit.paymentDate = paymentDate_.date();
    deposit.exportToQuickBooks = exportQuickBooks_;
    deposit.referenceNumber = trimmedOrNone(referenceField_->text());
    deposit.notes = trimmedOrNone(notesField_->text());
    QPointer<RecordManualDepositDialog> guard(this);
    std::exception_ptr failure;
    try {
        co_await recorder_(std::move(deposit));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard) co_return;
    if (!failure) {
        done(QDialog::Accepted);
        co_return;
    }
    submitting_ = false;
    refresh();
    // The message area belongs to the window behind the dialog.
    SnackBarHelper::showApiError(parentWidget() ? parentWidget() : this, failure);
}

void RecordManualDepositDialog::reject() {
    if (submitting_) return;
    QDialog::reject();
}

void RecordManualDepositDialog::closeEvent(QCloseEvent* event) {
    if (submitting_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

QCoro::Task<bool> RecordManualDepositDialog::show(QWidget* context, ManualDepositRequest request,
                                                  ManualDepositEnvironment environment, Recorder recorder) {
    auto* dialog = new RecordManualDepositDialog(std::move(request), std::move(environment),
                                                 std::move(recorder), context);
    const int code = co_await runDialog(dialog);
    co_return code == QDialog::Accepted;
}

RecordManualDepositDialog::Recorder RecordManualDepositDialog::recorderFor(
    std::shared_ptr<CrmRepository> repository) {
    return [repository = std::move(repository)](ManualQuoteDeposit deposit) {
        return recordThrough(repository, std::move(deposit));
    };
}

}  // namespace hm
