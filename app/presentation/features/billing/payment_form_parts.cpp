#include "presentation/features/billing/payment_form_parts.h"

#include <QLabel>
#include <QPointer>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/time/clock.h"
#include "data/state/billing/payment_methods_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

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

void closeAsRecorded(QWidget* screen, const PaymentScreenHooks& hooks) {
    QWidget* context = screen->window();
    if (hooks.nav.close) hooks.nav.close(std::any(true));
    SnackBarHelper::showSuccess(
        context, uiText(&AppLocalizations::paymentRecordedSuccessfully, "Payment recorded successfully"));
}

}  // namespace hm
