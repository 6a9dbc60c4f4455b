#include "presentation/common/payments/link_payment_picker.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/time/date_time.h"
#include "core/utils/date_format_context.h"
#include "core/utils/locale_id.h"
#include "data/json/json.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/icon_text_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

std::optional<QString> textAt(const Json& map, const char* key) {
    if (!map.is_object()) return std::nullopt;
    const auto found = map.find(key);
    if (found == map.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

QString dateText(const QString& text) {
    const std::optional<DateTime> parsed = DateTime::parseIso8601(text);
    if (!parsed) return text;
    return date_text::withSkeleton(parsed->toQDateTime(), LocaleId::fromLocale(QLocale()).tag(),
                                   QStringLiteral("yMMMd"));
}

}  // namespace

std::optional<QString> LinkPaymentPicker::methodOf(const Json& candidate) {
    const QString method = textAt(candidate, "payment_method").value_or(QString()).trimmed();
    if (method.isEmpty()) return std::nullopt;
    return method;
}

std::optional<double> LinkPaymentPicker::amountOf(const Json& candidate) {
    if (!candidate.is_object()) return std::nullopt;
    const auto found = candidate.find("amount");
    if (found == candidate.end() || !found->is_number()) return std::nullopt;
    return found->get<double>();
}

LinkPickerOption LinkPaymentPicker::candidateOption(const Json& candidate) {
    LinkPickerOption option;
    const QString currency = textAt(candidate, "currency").value_or(QString());
    option.title =
        (currency + QLatin1Char(' ') + QString::number(amountOf(candidate).value_or(0), 'f', 2)).trimmed();
    QStringList parts;
    const QString date = textAt(candidate, "payment_date").value_or(QString());
    if (!date.isEmpty()) parts << dateText(date);
    if (const std::optional<QString> method = methodOf(candidate)) parts << *method;
    if (const std::optional<QString> number = textAt(candidate, "doc_number"))
        parts << QLatin1Char('#') + *number;
    option.details = parts.join(QStringLiteral(" · "));
    option.note = textAt(candidate, "note").value_or(QString());
    if (candidate.is_object() && candidate.contains("note") && !candidate["note"].is_string())
        option.note.clear();
    return option;
}

LinkPaymentPicker::LinkPaymentPicker(const QString& title, const QString& hint, char16_t icon,
                                     const QList<LinkPickerOption>& options, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LinkPaymentPicker"));
    setWindowTitle(title);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 12);
    column->setSpacing(4);
    auto* heading = new QLabel(title, this);
    heading->setContentsMargins(24, 0, 24, 0);
    styleLabel(heading, TextRole::titleLarge);
    column->addWidget(heading);
    auto* explanation = new QLabel(hint, this);
    explanation->setWordWrap(true);
    explanation->setContentsMargins(24, 0, 24, 8);
    styleLabel(explanation, TextRole::bodySmall, scheme.onSurfaceVariant);
    column->addWidget(explanation);
    for (int index = 0; index < options.size(); ++index) {
        const LinkPickerOption& option = options[index];
        auto* row = new IconTextRow(icon,
                                    {{option.title, TextRole::bodyLarge, QColor(), QFont::DemiBold},
                                     {option.details, TextRole::bodyMedium},
                                     {option.note, TextRole::bodySmall, scheme.onSurfaceVariant}},
                                    24, this);
        row->setObjectName(QStringLiteral("LinkPickerOption"));
        connect(row, &TappableRow::clicked, this, [this, index] {
            chosen_ = index;
            accept();
        });
        column->addWidget(row);
    }
    setMinimumWidth(420);
}

QCoro::Task<bool> LinkPaymentPicker::pickAndLinkQuickBooksPayment(QWidget* context, LoadCandidates load,
                                                                  LinkCandidate link) {
    QPointer<QWidget> view(context);
    Json candidates;
    std::exception_ptr failure;
    try {
        candidates = co_await load();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (view) SnackBarHelper::showApiError(view, failure);
        co_return false;
    }
    if (!view) co_return false;
    if (!candidates.is_array() || candidates.empty()) {
        SnackBarHelper::showInfo(view, uiTexts().noUnlinkedQuickbooksPayments());
        co_return false;
    }
    QList<LinkPickerOption> options;
    for (const Json& candidate : candidates) options.append(candidateOption(candidate));
    auto* picker =
        new LinkPaymentPicker(uiTexts().selectQuickbooksPayment(), uiTexts().selectQuickbooksPaymentHint(),
                              Glyph::receipt, options, view);
    QPointer<LinkPaymentPicker> guard(picker);
    co_await runDialog(picker);
    const std::optional<int> chosen = guard ? guard->chosen() : std::nullopt;
    if (!chosen || !view) co_return false;
    const Json candidate = candidates[static_cast<size_t>(*chosen)];
    try {
        co_await link(candidate);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (view) SnackBarHelper::showApiError(view, failure);
        co_return false;
    }
    if (view) SnackBarHelper::showSuccess(view, uiTexts().paymentLinkedToQuickbooks());
    co_return true;
}

LinkPickerOption LinkPaymentPicker::paymentOption(const Payment& payment,
                                                  const std::function<QString(double)>& formatMoney,
                                                  const std::function<QString(const DateTime&)>& formatDate) {
    QStringList parts;
    if (!payment.paymentMethod.isEmpty()) parts << payment.paymentMethod;
    const QString date = formatDate(payment.paymentDate);
    if (!date.isEmpty()) parts << date;
    if (!payment.referenceNumber.value_or(QString()).isEmpty())
        parts << QLatin1Char('#') + *payment.referenceNumber;
    return {formatMoney(payment.amount), parts.join(QStringLiteral(" · ")), QString()};
}

QCoro::Task<std::optional<Payment>> LinkPaymentPicker::pickRecordedPayment(
    QWidget* context, QList<Payment> payments, std::function<QString(double)> formatMoney,
    std::function<QString(const DateTime&)> formatDate) {
    if (payments.isEmpty()) {
        SnackBarHelper::showInfo(context, uiTexts().noLinkablePayments());
        co_return std::nullopt;
    }
    QList<LinkPickerOption> options;
    for (const Payment& payment : payments) options.append(paymentOption(payment, formatMoney, formatDate));
    auto* picker = new LinkPaymentPicker(uiTexts().selectPaymentToSettleInstallment(),
                                         uiTexts().selectPaymentToSettleInstallmentHint(), Glyph::payments,
                                         options, context);
    QPointer<LinkPaymentPicker> guard(picker);
    co_await runDialog(picker);
    const std::optional<int> chosen = guard ? guard->chosen() : std::nullopt;
    if (!chosen) co_return std::nullopt;
    co_return payments[*chosen];
}

}  // namespace hm
