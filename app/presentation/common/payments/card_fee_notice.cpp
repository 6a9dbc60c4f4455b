#include "presentation/common/payments/card_fee_notice.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kCreditCardGlyph = 0xe870;  // credit_card

}  // namespace

CardFeeNotice::CardFeeNotice(std::optional<CardFeeDefault> companyDefault,
                             QList<std::optional<bool>> overrides, QWidget* parent)
    : QWidget(parent), default_(std::move(companyDefault)), overrides_(std::move(overrides)) {
    setObjectName(QStringLiteral("CardFeeNotice"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(6);
    icon_ = new QLabel(this);
    icon_->setAlignment(Qt::AlignTop);
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    refresh();
}

void CardFeeNotice::setCompanyDefault(std::optional<CardFeeDefault> companyDefault) {
    default_ = std::move(companyDefault);
    refresh();
}

QString CardFeeNotice::text() const {
    return isHidden() ? QString() : text_->text();
}

void CardFeeNotice::refresh() {
    const std::optional<CardFeeSource> source = cardFeeSource(default_, overrides_);
    setVisible(source.has_value());
    if (!source) return;
    const QColor muted = AppTheme::current().scheme.onSurfaceVariant;
    icon_->setPixmap(glyphPixmap(kCreditCardGlyph, 16, muted));
    const QString rate = CardFeeDefault::rateText(default_->rate);
    const AppLocalizations& texts = uiTexts();
    const QString tag =
        *source == CardFeeSource::recordOverride ? texts.cardFeeOverrideTag() : texts.companyDefaultLabel();
    text_->setText(texts.cardFeeWillApply(rate) + QStringLiteral(" (") + tag + QLatin1Char(')'));
    styleLabel(text_, TextRole::bodySmall, muted);
}

}  // namespace hm
