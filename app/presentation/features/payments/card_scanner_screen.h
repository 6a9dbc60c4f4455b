#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

namespace hm {

class AppFormField;

// The details handed back by the card form: the number without whitespace, the rest trimmed and absent
// when left empty.
struct CardScanResult {
    QString number;
    std::optional<QString> holderName;
    std::optional<QString> expMonth;
    std::optional<QString> expYear;
};

// "Scan Card": on this platform the card's details are typed in; the form hands them to the payment form
// that opened it. It keeps nothing once closed.
class CardScannerScreen : public QDialog {
public:
    explicit CardScannerScreen(QWidget* parent = nullptr);
    ~CardScannerScreen() override;

    // Validates; when every field passes, closes with the result.
    void submit();
    const std::optional<CardScanResult>& result() const { return result_; }
    AppFormField* numberField() const { return number_; }
    AppFormField* nameField() const { return name_; }
    AppFormField* monthField() const { return month_; }
    AppFormField* yearField() const { return year_; }

    // Opens the form over `context`; the typed details, or none when it was left without "Done".
    static QCoro::Task<std::optional<CardScanResult>> scan(QWidget* context);

private:
    AppFormField* number_;
    AppFormField* name_;
    AppFormField* month_;
    AppFormField* year_;
    std::optional<CardScanResult> result_;
};

}  // namespace hm
