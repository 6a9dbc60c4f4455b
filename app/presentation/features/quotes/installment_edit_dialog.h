#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDialog>
#include <optional>
#include <utility>

class QPushButton;

namespace hm {

class AppFormField;

// Changes the amount and due date of one instalment of the quote editor's schedule.
class InstallmentEditDialog : public QDialog {
public:
    InstallmentEditDialog(const QString& currency, int number, double amount, const QDateTime& due,
                          QWidget* parent = nullptr);

    AppFormField* amountField() const { return amount_; }
    void setDueDate(const QDate& date);
    std::optional<std::pair<double, QDateTime>> answer() const { return answer_; }
    void submit();

    static QCoro::Task<std::optional<std::pair<double, QDateTime>>> ask(QWidget* context, QString currency,
                                                                        int number, double amount,
                                                                        QDateTime due);

private:
    void refreshDate();

    AppFormField* amount_;
    QPushButton* dateButton_;
    QDateTime due_;
    std::optional<std::pair<double, QDateTime>> answer_;
};

}  // namespace hm
