#include "presentation/features/billing/payment_screen_hooks.h"

#include <QLineEdit>
#include <QPointer>

#include "core/services/storage_service.h"
#include "core/time/clock.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/open_invoice_picker.h"
#include "presentation/features/client_sections/section_money.h"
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

}  // namespace hm
