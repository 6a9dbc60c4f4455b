#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDialog>
#include <optional>
#include <utility>

class QPushButton;

namespace hm {

class AppFormField;

// Where an instalment may be moved and what its amount may be; empty dates: today to three years on.
struct InstallmentEditLimits {
    QString title;  // empty: "Installment #" and the number
    QDate firstDate;
    QDate lastDate;
    // Save keeps the dialog open, without a message, while the amount is not above zero.
    bool positiveOnly = false;
};

// Changes the amount and due date of one instalment: of the quote editor's schedule or of an invoice's
// payment plan.
class InstallmentEditDialog : public QDialog {
public:
    InstallmentEditDialog(const QString& currency, int number, double amount, const QDateTime& due,
                          QWidget* parent = nullptr, InstallmentEditLimits limits = {});

    AppFormField* amountField() const { return amount_; }
    void setDueDate(const QDate& date);
    std::optional<std::pair<double, QDateTime>> answer() const { return answer_; }
    void submit();

    static QCoro::Task<std::optional<std::pair<double, QDateTime>>> ask(QWidget* context, QString currency,
                                                                        int number, double amount,
                                                                        QDateTime due);
    static QCoro::Task<std::optional<std::pair<double, QDateTime>>> askWithin(QWidget* context,
                                                                              QString currency, int number,
                                                                              double amount, QDateTime due,
                                                                              InstallmentEditLimits limits);

private:
    void refreshDate();

    AppFormField* amount_;
    QPushButton* dateButton_;
    QDateTime due_;
    InstallmentEditLimits limits_;
    std::optional<std::pair<double, QDateTime>> answer_;
};

}  // namespace hm
