#include "presentation/features/billing/payment_screen_hooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/services/storage_service.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/time/clock.h"
#include "data/models/app_currency.h"
#include "data/state/billing/payment_bodies.h"
#include "data/state/billing/payment_methods_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/typed_card_checks.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/open_invoice_picker.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/features/payments/check_photo_upload.h"

namespace hm {

namespace {

using L = AppLocalizations;

QCoro::Task<QString> storeCheckPhoto(PlatformFile photo) {
    StorageService storage;
    co_return co_await uploadCheckPhoto(storage, std::move(photo),
                                        Clock::instance().now().toMSecsSinceEpoch());
}

QCoro::Task<bool> askProceedWithoutPhoto(QWidget* context) {
    ConfirmationOptions options;
    options.title = uiText(&L::checkPhoto, "Check Photo");
    options.message = uiText(&L::uploadFailed, "Failed to upload files");
    options.confirmLabel = uiText(&L::proceedAnyway, "Proceed anyway");
    options.icon = Glyph::cloudOff;
    options.type = ConfirmationDialogType::warning;
    const std::optional<bool> answer = co_await ConfirmationDialog::show(context, std::move(options));
    co_return answer.value_or(false);
}

}  // namespace

PaymentScreenHooks PaymentScreenHooks::shell(state::ProviderContainer& container) {
    PaymentScreenHooks hooks;
    hooks.nav = AccountNavigation::shell();
    hooks.pickDate = &DateRangeField::calendarPicker;
    state::ProviderContainer* shared = &container;
    hooks.pickInvoice = [shared](QWidget* context, QSet<QString> excluded,
                                 QString search) -> QCoro::Task<std::optional<Invoice>> {
        return showOpenInvoicePicker(context, *shared, SectionFormats::read(*shared).money,
                                     std::move(excluded), std::move(search));
    };
    hooks.uploadCheckPhoto = &storeCheckPhoto;
    hooks.proceedWithoutPhoto = &askProceedWithoutPhoto;
    return hooks;
}

QCoro::Task<CheckPhotoStep> uploadCheckPhotoOrAsk(const PaymentScreenHooks& hooks, QWidget* context,
                                                  bool checkMethod, std::optional<PlatformFile> photo) {
    if (!checkMethod || !photo) co_return CheckPhotoStep{};
    QPointer<QWidget> guard(context);
    bool failed = false;
    try {
        co_return CheckPhotoStep{false, co_await hooks.uploadCheckPhoto(*photo)};
    } catch (...) {
        failed = true;
    }
    if (!failed || !guard) co_return CheckPhotoStep{true, std::nullopt};
    const bool proceed = co_await hooks.proceedWithoutPhoto(context);
    if (!guard || !proceed) co_return CheckPhotoStep{true, std::nullopt};
    co_return CheckPhotoStep{};
}

PaymentMethodFieldParts companyPaymentMethodField(state::ProviderContainer& container,
                                                  const PaymentScreenHooks& hooks,
                                                  std::function<void(const PaymentMethod&)> onChanged) {
    PaymentMethodSelectorField::Options options;
    options.onChanged = std::move(onChanged);
    state::ProviderContainer* shared = &container;
    const auto pushForAnswer = hooks.nav.pushForAnswer;
    options.onManageMethods = [shared, pushForAnswer] {
        if (!pushForAnswer) return;
        pushForAnswer(QStringLiteral("/settings/payment-methods"), {}, [shared](const std::any&) {
            shared->invalidate(activePaymentMethodsProvider);
            shared->invalidate(paymentMethodsListProvider);
        });
    };
    auto* field = new PaymentMethodSelectorField(std::move(options));
    QPointer<PaymentMethodSelectorField> guard(field);
    auto feed = std::make_unique<state::ProviderSubscription>(container.listen(
        activePaymentMethodsProvider,
        [guard](const state::AsyncValue<QList<PaymentMethod>>& methods) {
            if (!guard) return;
            if (const auto* list = methods.valueOrNull())
                guard->setMethods(*list);
            else if (methods.hasError())
                guard->setFailed();
            else
                guard->setLoading();
        },
        true));
    return {field, std::move(feed)};
}

QWidget* paymentDateField(const PaymentScreenHooks& hooks, QWidget* owner, std::function<QDate()> current,
                          std::function<void(QDate)> onPicked, QLabel** text) {
    auto* frame = new FieldFrame;
    frame->setLabel(uiText(&AppLocalizations::paymentDate, "Payment Date"));
    auto* box = new InputBox;
    box->setPrefixIcon(Glyph::calendar);
    *text = new QLabel;
    (*text)->setObjectName(QStringLiteral("paymentDateText"));
    box->setContent(*text);
    const auto pickDate = hooks.pickDate;
    QObject::connect(box, &InputBox::clicked, owner, [owner, pickDate, current, onPicked] {
        if (!pickDate) return;
        const QDate today = Clock::instance().now().toLocalTime().date();
        if (const auto picked = pickDate(owner, current(), QDate(2020, 1, 1), today))
            onPicked(std::clamp(*picked, QDate(2020, 1, 1), today));
    });
    frame->setBox(box);
    return frame;
}

QCoro::Task<bool> runPaymentRecord(QWidget* screen, QCoro::Task<> step) {
    QPointer<QWidget> guard(screen);
    std::exception_ptr failure;
    try {
        co_await std::move(step);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard) co_return false;
    if (failure)
        SnackBarHelper::showError(screen, uiTexts().paymentRecordError(friendlyErrorMessage(failure)));
    co_return true;
}

void closeAsRecorded(QWidget* screen, const PaymentScreenHooks& hooks) {
    QWidget* context = screen->window();
    if (hooks.nav.close) hooks.nav.close(std::any(true));
    SnackBarHelper::showSuccess(
        context, uiText(&AppLocalizations::paymentRecordedSuccessfully, "Payment recorded successfully"));
}

QVBoxLayout* paymentPageFrame(QWidget* screen, const PaymentScreenHooks& hooks, const QString& title) {
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new PageTitleBar(title, [close = hooks.nav.close] {
        if (close) close(std::any());
    }));
    return layout;
}

QScrollArea* paymentFormScroll(QWidget** form, QVBoxLayout** column) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* centre = new QHBoxLayout(holder);
    centre->setContentsMargins(16, 16, 16, 16);
    *form = new QWidget;
    (*form)->setMaximumWidth(760);
    centre->addWidget(*form);
    *column = new QVBoxLayout(*form);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(16);
    scroll->setWidget(holder);
    return scroll;
}

QWidget* paymentFormBox(QLayout* layout) {
    auto* box = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    box->setLayout(layout);
    return box;
}

AppFormFieldOptions paymentAmountOptions(const QString& code, bool withIcon) {
    AppFormFieldOptions amount;
    amount.label = uiText(&AppLocalizations::paymentAmount, "Payment Amount");
    if (withIcon) {
        amount.prefixIcon = Glyph::payments;
        amount.prefixText = AppCurrencyInfo::symbol(AppCurrencyInfo::fromCode(code)) + QLatin1Char(' ');
    }
    amount.inputFormatters = {std::make_shared<CurrencyInputFormatter>(code, false)};
    return amount;
}

AppFormField* paymentReferenceField(bool explained) {
    AppFormFieldOptions reference;
    reference.label = uiText(&AppLocalizations::referenceNumberOptional, "Reference Number (Optional)");
    if (explained)
        reference.helperText = uiText(&AppLocalizations::paymentReferenceHelper,
                                      "Check number, transaction ID, or any reference for tracking.");
    reference.hint = uiText(&AppLocalizations::referenceNumberHint, "Check number, transaction ID, etc.");
    return new AppFormField(std::move(reference));
}

AppFormField* paymentNotesField(bool explained) {
    return AppFormField::multiline(
        uiText(&AppLocalizations::notesOptional, "Notes (Optional)"), nullptr,
        explained ? uiText(&AppLocalizations::paymentNotesHelper,
                           "Internal notes about the payment, visible only to your team.")
                  : QString(),
        3);
}

PaymentEntry paymentEntryOf(const AppFormField& amount, const PaymentMethod& method, QDate date,
                            const AppFormField& reference, const AppFormField& notes,
                            std::optional<QString> checkPhotoPath) {
    PaymentEntry entry;
    entry.amount = CurrencyInputFormatter::parse(amount.text());
    entry.method = method.name;
    entry.paymentDate = date;
    entry.reference = reference.text();
    entry.notes = notes.text();
    entry.checkPhotoPath = std::move(checkPhotoPath);
    return entry;
}

bool paymentMethodReady(QWidget* screen, const PaymentMethod* method, const CardEntrySection* card) {
    if (!method) {
        SnackBarHelper::showError(
            screen, uiText(&AppLocalizations::pleaseSelectPaymentMethod, "Please select a payment method"));
        return false;
    }
    if (!card) return true;
    if (const auto problem =
            typedCardProblem(card->numberText(), card->monthText(), card->yearText(), card->cvvText())) {
        SnackBarHelper::showError(screen, *problem);
        return false;
    }
    return true;
}

}  // namespace hm
