#include "presentation/features/catalog/fee_line.h"

#include <QDate>
#include <QPointer>
#include <QStringList>

#include "core/state/provider_container.h"
#include "core/utils/currency_format_context.h"
#include "data/datasources/price_book_datasource.h"
#include "data/json/json.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/catalog/price_book_l10n.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

std::optional<double> feeLineNumber(const Json& answer, const char* key) {
    const QString text = jsonMapText(answer, key);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

}  // namespace

FeeLine::FeeLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("feeLine"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    styleLabel(this, TextRole::bodySmall, hmColors(this)[u"muted"]);
}

FeeLine* FeeLine::forPayment(state::ProviderContainer& container, const QString& paymentId, QWidget* parent) {
    auto* line = new FeeLine(parent);
    const auto source = container.read(priceBookDataSourceProvider());
    line->load(container, [source, paymentId] { return source->payout(paymentId); });
    return line;
}

FeeLine* FeeLine::forAmount(state::ProviderContainer& container, double amount, QWidget* parent) {
    auto* line = new FeeLine(parent);
    const auto source = container.read(priceBookDataSourceProvider());
    line->load(container, [source, amount] { return source->feePreview(amount); });
    return line;
}

QCoro::Task<> FeeLine::load(state::ProviderContainer& container, std::function<QCoro::Task<Json>()> request) {
    QPointer<FeeLine> self(this);
    const CurrencyFormatContext money = SectionFormats::read(container).money;
    try {
        const Json answer = co_await request();
        if (self) setText(textFor(answer, money));
    } catch (...) {
        // A fee line is a hint next to a payment: without an answer it stays empty.
    }
}

QString FeeLine::textFor(const Json& answer, const CurrencyFormatContext& money) {
    const PriceBookL10n texts(uiTexts());
    const std::optional<double> fee = feeLineNumber(answer, "fee");
    const std::optional<double> net = feeLineNumber(answer, "net");
    if (!fee && !net) return {};
    QStringList parts;
    if (fee) parts << texts.prCardFee() + QLatin1Char(' ') + money.format(*fee);
    if (net) parts << texts.prNet() + QLatin1Char(' ') + money.format(*net);
    for (const char* key : {"payout_date", "arrival_date", "available_on"}) {
        const QDate day = QDate::fromString(jsonMapText(answer, key).left(10), Qt::ISODate);
        if (!day.isValid()) continue;
        parts << texts.prPayout() + QLatin1Char(' ') + mediumDateText(day);
        break;
    }
    return parts.join(QStringLiteral(" · "));
}

}  // namespace hm
