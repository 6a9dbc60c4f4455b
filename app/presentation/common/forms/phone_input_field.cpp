#include "presentation/common/forms/phone_input_field.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/forms/input_formatter_binding.h"
#include "presentation/common/forms/phone_countries.h"
#include "presentation/common/forms/phone_mask_formatter.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

QString keepDigitsAndPlus(const QString& text) {
    QString kept;
    for (QChar c : text)
        if ((c.isDigit() && c.unicode() < 128) || c == u'+') kept += c;
    return kept;
}

}  // namespace

PhoneInputField::Parsed PhoneInputField::parseInitialValue(const std::optional<QString>& value,
                                                           const std::optional<QString>& companyCountry) {
    if (!value || value->isEmpty()) return {companyCountry.value_or(QString()), {}};
    const QString kept = keepDigitsAndPlus(*value);
    if (kept.startsWith(u"+1") && kept.size() > 2)
        return {QStringLiteral("US"), PhoneMaskFormatter::stripFormatting(kept.mid(2))};
    if (kept.startsWith(u'1') && kept.size() == 11) return {QStringLiteral("US"), kept.mid(1)};
    if (kept.startsWith(u"+55"))
        return {QStringLiteral("BR"), PhoneMaskFormatter::stripFormatting(kept.mid(3))};
    if (kept.startsWith(u'+')) {
        const QString digits = PhoneMaskFormatter::stripFormatting(kept.mid(1));
        if (const std::optional<DialMatch> match = PhoneCountries::countryForDialDigits(digits))
            return {match->country.isoCode, digits.mid(match->codeLength)};
        return {companyCountry.value_or(QStringLiteral("US")), digits};
    }
    return {companyCountry.value_or(QStringLiteral("US")), PhoneMaskFormatter::stripFormatting(kept)};
}

PhoneInputField::PhoneInputField(PhoneInputOptions options, QWidget* parent)
    : FieldFrame(parent), options_(std::move(options)) {
    setLabel(options_.label);
    setHelperText(options_.helperText);
    const std::optional<QString> company = options_.companyCountry ? options_.companyCountry() : std::nullopt;
    Parsed parsed = parseInitialValue(options_.initialValue, company);
    if (parsed.country.isEmpty())
        parsed.country =
            (options_.localeCountry ? options_.localeCountry() : std::nullopt).value_or(QStringLiteral("US"));
    country_ = parsed.country;
    formatter_ = std::make_shared<PhoneMaskFormatter>(country_);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    countryButton_ = new QToolButton(row);
    countryButton_->setObjectName(QStringLiteral("PhoneCountryButton"));
    countryButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    countryButton_->setLayoutDirection(Qt::RightToLeft);
    countryButton_->setCursor(Qt::PointingHandCursor);
    const HmColors& colors = hmColors(this);
    countryButton_->setIcon(glyphIcon(Glyph::arrowDropDown, 20, colors[u"muted"]));
    countryButton_->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 2px solid %2; border-radius: 4px;"
                       " padding: 6px 6px 6px 10px; font-size: 15px; color: %3; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"muted"]),
                 AppColors::css(colors[u"ink"])));
    connect(countryButton_, &QToolButton::clicked, this, &PhoneInputField::openCountryList);
    layout->addWidget(countryButton_);
    line_ = new QLineEdit(row);
    line_->setObjectName(QStringLiteral("PhoneNumber"));
    line_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    if (options_.prefixIcon)
        line_->addAction(glyphIcon(*options_.prefixIcon, 20, colors[u"muted"]), QLineEdit::LeadingPosition);
    line_->setText(PhoneMaskFormatter::formatNumber(parsed.national, country_));
    auto* binding = new InputFormatterBinding(line_, {formatter_});
    connect(binding, &InputFormatterBinding::edited, this, [this](const QString& text) {
        if (options_.onChanged)
            options_.onChanged(u'+' + dialCode() + PhoneMaskFormatter::stripFormatting(text));
    });
    layout->addWidget(line_, 1);
    setBox(row);
    refreshCountry();
    applyLocaleDefault();
}

PhoneInputField::~PhoneInputField() = default;

QString PhoneInputField::dialCode() const {
    const std::optional<PhoneCountry> country = PhoneCountries::byIso(country_);
    return country ? country->dialCode : QString();
}

QString PhoneInputField::text() const {
    return line_->text();
}

void PhoneInputField::refreshCountry() {
    formatter_->setCountryCode(country_);
    const std::optional<PhoneCountry> country = PhoneCountries::byIso(country_);
    countryButton_->setText(country
                                ? PhoneCountries::flag(country_) + QStringLiteral(" +") + country->dialCode
                                : QStringLiteral("+"));
    line_->setPlaceholderText(PhoneMaskFormatter::getHint(country_));
}

void PhoneInputField::applyLocaleDefault() {
    if (defaultsApplied_) return;
    defaultsApplied_ = true;
    const bool hasCompany = options_.companyCountry && options_.companyCountry();
    const bool hasNumber = options_.initialValue && !options_.initialValue->isEmpty();
    if (hasCompany || hasNumber || !options_.localeCountry) return;
    const std::optional<QString> localeCountry = options_.localeCountry();
    if (!localeCountry || *localeCountry == country_) return;
    country_ = *localeCountry;
    refreshCountry();
}

void PhoneInputField::setInitialValue(const std::optional<QString>& value) {
    if (value == options_.initialValue) return;
    options_.initialValue = value;
    const std::optional<QString> company = options_.companyCountry ? options_.companyCountry() : std::nullopt;
    Parsed parsed = parseInitialValue(value, company);
    if (parsed.country.isEmpty())
        parsed.country =
            (options_.localeCountry ? options_.localeCountry() : std::nullopt).value_or(QStringLiteral("US"));
    country_ = parsed.country;
    refreshCountry();
    line_->setText(PhoneMaskFormatter::formatNumber(parsed.national, country_));
}

void PhoneInputField::selectCountry(const QString& isoCode) {
    const std::optional<PhoneCountry> country = PhoneCountries::byIso(isoCode);
    if (!country) return;
    const QString digits = PhoneMaskFormatter::stripFormatting(line_->text());
    country_ = isoCode;
    refreshCountry();
    line_->setText(PhoneMaskFormatter::formatNumber(digits, country_));
    line_->setCursorPosition(static_cast<int>(line_->text().size()));
    if (!digits.isEmpty() && options_.onChanged) options_.onChanged(u'+' + country->dialCode + digits);
}

void PhoneInputField::openCountryList() {
    QDialog dialog(window());
    dialog.setObjectName(QStringLiteral("PhoneCountryDialog"));
    dialog.resize(360, 480);
    auto* column = new QVBoxLayout(&dialog);
    auto* search = new QLineEdit(&dialog);
    search->setPlaceholderText(QStringLiteral("Search country"));  // the same words in every language
    column->addWidget(search);
    auto* list = new QListWidget(&dialog);
    for (const PhoneCountry& c : PhoneCountries::all()) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  %2  +%3").arg(PhoneCountries::flag(c.isoCode), c.englishName, c.dialCode),
            list);
        item->setData(Qt::UserRole, c.isoCode);
        item->setData(Qt::UserRole + 1,
                      (QStringList{c.isoCode, c.englishName, c.dialCode} + c.names).join(u' '));
    }
    column->addWidget(list, 1);
    connect(search, &QLineEdit::textChanged, &dialog, [list](const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setHidden(
                !list->item(i)->data(Qt::UserRole + 1).toString().contains(text, Qt::CaseInsensitive));
    });
    QString picked;
    connect(list, &QListWidget::itemActivated, &dialog, [&](QListWidgetItem* item) {
        picked = item->data(Qt::UserRole).toString();
        dialog.accept();
    });
    connect(list, &QListWidget::itemClicked, &dialog, [&](QListWidgetItem* item) {
        picked = item->data(Qt::UserRole).toString();
        dialog.accept();
    });
    if (dialog.exec() == QDialog::Accepted && !picked.isEmpty()) selectCountry(picked);
}

}  // namespace hm
