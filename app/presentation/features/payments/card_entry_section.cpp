#include "presentation/features/payments/card_entry_section.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/card_number_formatter.h"
#include "presentation/common/payments/card_preview.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/card_entry_formatters.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kCardEntryCardGlyph = 0xe870;    // credit_card
constexpr char16_t kCardEntryShieldGlyph = 0xe8e8;  // verified_user
constexpr char16_t kCardEntryLockGlyph = 0xe897;    // lock
constexpr int kCardEntrySideBySideWidth = 600;

AppFormField* cardEntryDigits(const QString& label, const QString& hint, int maxLength) {
    AppFormFieldOptions options;
    options.label = label;
    options.hint = hint;
    options.inputFormatters = {std::make_shared<AllowedCharactersFormatter>(QStringLiteral("[0-9]")),
                               std::make_shared<LengthLimitFormatter>(maxLength)};
    auto* field = new AppFormField(std::move(options));
    field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    field->lineEdit()->setAlignment(Qt::AlignCenter);
    return field;
}

void wipeCardField(AppFormField* field) {
    field->setText(QString());
}

}  // namespace

CardEntrySection::CardEntrySection(std::optional<QString> gatewayName,
                                   std::function<void(bool)> onSaveCardChanged, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("cardEntrySection"));
    setProperty("hmCard", true);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* lock = new QLabel;
    lock->setPixmap(glyphPixmap(Glyph::lockOutline, 20, scheme.primary));
    auto* title = new QLabel(uiText(&L::cardDetails, "Card Details"));
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    auto* scanButton = new QToolButton;
    scanButton->setObjectName(QStringLiteral("cardScanButton"));
    scanButton->setAutoRaise(true);
    scanButton->setIcon(glyphIcon(Glyph::cameraAlt, 20, scheme.onSurfaceVariant));
    scanButton->setToolTip(uiText(&L::scanCard, "Scan Card"));
    connect(scanButton, &QToolButton::clicked, this, [this] { scan(); });
    header->addWidget(lock);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(scanButton);
    if (gatewayName && !gatewayName->isEmpty()) {
        auto* badge = new QLabel(*gatewayName);
        badge->setTextFormat(Qt::PlainText);
        badge->setObjectName(QStringLiteral("cardGatewayBadge"));
        badge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:8px;padding:2px 8px;")
                                 .arg(scheme.primaryContainer.name(), scheme.onPrimaryContainer.name()));
        styleLabel(badge, TextRole::labelSmall);
        header->addWidget(badge);
    }
    outer->addLayout(header);

    auto* fields = new QWidget;
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    AppFormFieldOptions nameOptions;
    nameOptions.label = uiText(&L::cardholderName, "Cardholder Name");
    nameOptions.hint = uiText(&L::nameOnCard, "Name on card");
    nameOptions.prefixIcon = Glyph::personOutline;
    nameOptions.textCapitalization = TextCapitalization::words;
    nameOptions.onFieldSubmitted = [this](const QString&) { number_->lineEdit()->setFocus(); };
    name_ = new AppFormField(std::move(nameOptions));
    name_->setObjectName(QStringLiteral("cardName"));
    AppFormFieldOptions numberOptions;
    numberOptions.label = uiText(&L::cardNumber, "Card Number");
    numberOptions.hint = QStringLiteral("1234 5678 9012 3456");
    numberOptions.prefixIcon = kCardEntryCardGlyph;
    numberOptions.inputFormatters = {
        std::make_shared<CardNumberFormatter>(CardNumberFormatter::digitsOnly(19))};
    numberOptions.onFieldSubmitted = [this](const QString&) { month_->lineEdit()->setFocus(); };
    number_ = new AppFormField(std::move(numberOptions));
    number_->setObjectName(QStringLiteral("cardNumber"));
    number_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    month_ = cardEntryDigits(QStringLiteral("MM"), QStringLiteral("MM"), 2);
    month_->setObjectName(QStringLiteral("cardMonth"));
    month_->setFixedWidth(72);
    year_ = cardEntryDigits(QStringLiteral("YYYY"), QStringLiteral("YYYY"), 4);
    year_->setObjectName(QStringLiteral("cardYear"));
    year_->setFixedWidth(88);
    AppFormFieldOptions cvvOptions;
    cvvOptions.label = QStringLiteral("CVV");
    cvvOptions.hint = QStringLiteral("123");
    cvvOptions.prefixIcon = kCardEntryLockGlyph;
    cvvOptions.obscureText = true;
    cvvOptions.textInputAction = TextInputAction::done;
    cvvOptions.inputFormatters = {std::make_shared<AllowedCharactersFormatter>(QStringLiteral("[0-9]")),
                                  std::make_shared<LengthLimitFormatter>(4)};
    cvv_ = new AppFormField(std::move(cvvOptions));
    cvv_->setObjectName(QStringLiteral("cardCvv"));
    auto* expiry = new QHBoxLayout;
    expiry->setSpacing(8);
    expiry->addWidget(month_);
    expiry->addWidget(new QLabel(QStringLiteral("/")));
    expiry->addWidget(year_);
    expiry->addSpacing(8);
    expiry->addWidget(cvv_, 1);
    column->addWidget(name_);
    column->addWidget(number_);
    column->addLayout(expiry);

    saveCard_ = new QCheckBox(uiText(&L::saveCardForFuturePayments, "Save this card for future payments"));
    saveCard_->setObjectName(QStringLiteral("cardSaveBox"));
    connect(saveCard_, &QCheckBox::toggled, this, [onSaveCardChanged](bool on) {
        if (onSaveCardChanged) onSaveCardChanged(on);
    });
    const QString stored = uiTexts().securelyStoredBy(
        gatewayName && !gatewayName->isEmpty() ? QStringLiteral(" (") + *gatewayName + QLatin1Char(')')
                                               : QString());
    auto* storedNote = new QLabel(stored);
    storedNote->setTextFormat(Qt::PlainText);
    storedNote->setWordWrap(true);
    styleLabel(storedNote, TextRole::bodySmall, scheme.onSurfaceVariant);
    auto* shield = new QLabel;
    shield->setPixmap(glyphPixmap(kCardEntryShieldGlyph, 20, scheme.primary));
    auto* saveRow = new QHBoxLayout;
    auto* saveTexts = new QVBoxLayout;
    saveTexts->setSpacing(2);
    saveTexts->addWidget(saveCard_);
    saveTexts->addWidget(storedNote);
    saveRow->addLayout(saveTexts, 1);
    saveRow->addWidget(shield, 0, Qt::AlignTop);
    column->addLayout(saveRow);

    preview_ = new CardPreview;
    preview_->setObjectName(QStringLiteral("cardPreview"));
    split_ = new QBoxLayout(QBoxLayout::TopToBottom);
    split_->setSpacing(24);
    split_->addWidget(preview_);
    split_->addWidget(fields, 1);
    outer->addLayout(split_);

    // Month and year move on by themselves once they are full; the security code is not watched.
    connect(month_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        refreshPreview();
        if (text.size() >= 2) year_->lineEdit()->setFocus();
    });
    connect(year_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        refreshPreview();
        if (text.size() >= 4) cvv_->lineEdit()->setFocus();
    });
    for (AppFormField* watched : {name_, number_})
        connect(watched->lineEdit(), &QLineEdit::textChanged, this, [this] { refreshPreview(); });
}

CardEntrySection::~CardEntrySection() {
    wipe();
}

bool CardEntrySection::isSideBySide() const {
    return split_->direction() == QBoxLayout::RightToLeft;
}

void CardEntrySection::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const bool wide = event->size().width() >= kCardEntrySideBySideWidth;
    // Fields on the left, the picture in a 280-pixel column on the right; stacked, the picture on top.
    split_->setDirection(wide ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom);
    if (wide)
        preview_->setFixedWidth(280);
    else
        preview_->setMaximumWidth(QWIDGETSIZE_MAX), preview_->setMinimumWidth(0);
}

void CardEntrySection::refreshPreview() {
    preview_->setData({number_->text(), name_->text(), month_->text(), year_->text()});
}

QString CardEntrySection::numberText() const {
    QString digits = number_->text();
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    return digits;
}

QString CardEntrySection::monthText() const {
    return month_->text().trimmed();
}

QString CardEntrySection::yearText() const {
    return year_->text().trimmed();
}

QString CardEntrySection::cvvText() const {
    return cvv_->text().trimmed();
}

TypedCard CardEntrySection::typedCard() const {
    const QString holder = name_->text().trimmed();
    return TypedCard{numberText(), monthText(), yearText(), cvvText(),
                     holder.isEmpty() ? std::nullopt : std::optional<QString>(holder)};
}

void CardEntrySection::setSaveCard(bool save) {
    saveCard_->setChecked(save);
}

void CardEntrySection::wipe() {
    for (AppFormField* field : {number_, cvv_, month_, year_, name_}) wipeCardField(field);
    refreshPreview();
}

void CardEntrySection::fillFromScan(const CardScanResult& scan) {
    if (!scan.number.isEmpty()) number_->setText(CardNumberFormatter::grouped(scan.number));
    if (scan.holderName) name_->setText(*scan.holderName);
    if (scan.expMonth) month_->setText(*scan.expMonth);
    if (scan.expYear) year_->setText(*scan.expYear);
    refreshPreview();
    if (!scan.number.isEmpty()) cvv_->lineEdit()->setFocus();
}

QCoro::Task<> CardEntrySection::scan() {
    QPointer<CardEntrySection> guard(this);
    const std::optional<CardScanResult> result = co_await scanner_(this);
    if (!guard || !result) co_return;
    fillFromScan(*result);
}

}  // namespace hm
