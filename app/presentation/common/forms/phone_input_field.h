#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "presentation/common/forms/field_frame.h"

class QLineEdit;
class QToolButton;

namespace hm {

class PhoneMaskFormatter;

struct PhoneInputOptions {
    QString label;
    QString helperText;
    std::optional<QString> initialValue;  // the stored number in any form
    std::optional<char16_t> prefixIcon;
    std::function<void(const QString&)> onChanged;  // "+" calling code and national digits
    // ISO code of the signed-in user's company country, read each time it is needed; none without one.
    std::function<std::optional<QString>()> companyCountry;
    // ISO code of the interface locale's default country; none when there is no interface locale.
    std::function<std::optional<QString>()> localeCountry;
};

// The phone and WhatsApp number input: a country button ("+" and calling code) before the national
// number, grouped live by the country's mask. Every change reports the number in international form.
class PhoneInputField : public FieldFrame {
    Q_OBJECT
public:
    explicit PhoneInputField(PhoneInputOptions options, QWidget* parent = nullptr);
    ~PhoneInputField() override;

    struct Parsed {
        QString country;
        QString national;
    };
    // The starting country and national digits of a stored number.
    static Parsed parseInitialValue(const std::optional<QString>& value,
                                    const std::optional<QString>& companyCountry);

    // The parent's new stored number (ignored when unchanged).
    void setInitialValue(const std::optional<QString>& value);
    // The country picked in the country list.
    void selectCountry(const QString& isoCode);
    // The locale's default country, applied once when there is neither a stored number nor a company.
    void applyLocaleDefault();

    QString countryCode() const { return country_; }
    QString text() const;
    QLineEdit* lineEdit() const { return line_; }
    QToolButton* countryButton() const { return countryButton_; }
    bool validate() { return true; }

private:
    void refreshCountry();
    void openCountryList();
    QString dialCode() const;

    PhoneInputOptions options_;
    QString country_;
    std::shared_ptr<PhoneMaskFormatter> formatter_;
    QLineEdit* line_;
    QToolButton* countryButton_;
    bool defaultsApplied_ = false;
};

}  // namespace hm
