#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace hm {

namespace state {
class ProviderContainer;
}
class AppFormField;
class PaymentPlanDraft;
struct Invoice;

// What the plan page reaches outside the state container; everything has a working default.
struct PaymentPlanServices {
    // Leaves the page; `created` tells the invoice page to read the invoice again.
    std::function<void(bool created)> close;
    std::function<QDate()> today;
    std::function<std::optional<QDate>(QWidget*, QDate initial, QDate first, QDate last)> pickDate;
    std::function<QCoro::Task<std::optional<std::pair<double, QDateTime>>>(
        QWidget*, QString currency, int number, double amount, QDateTime due)>
        editInstallment;

    void fillDefaults();
};

// The page on which an invoice's balance is spread over instalments: the invoice's money, the number of
// instalments, their frequency and first date, the schedule with a summary, and "Create".
class PaymentPlanScreen : public QWidget {
public:
    PaymentPlanScreen(state::ProviderContainer& container, QString invoiceId,
                      PaymentPlanServices services = {}, QWidget* parent = nullptr);
    ~PaymentPlanScreen() override;

    PaymentPlanDraft* draft() const { return draft_.get(); }
    AppFormField* countField() const;
    QPushButton* createButton() const { return create_; }
    bool isCreating() const { return creating_; }
    // Checks the number and creates the plan once; nothing while one is being created.
    QCoro::Task<> createPlan();

private:
    void present(const Invoice& invoice);
    void showSchedule();
    QCoro::Task<> editInstallment(int number);
    bool moneyShown() const;
    QString money(double amount) const;

    state::ProviderContainer& container_;
    QString invoiceId_;
    PaymentPlanServices services_;
    std::unique_ptr<PaymentPlanDraft> draft_;
    std::shared_ptr<Invoice> invoice_;
    QScrollArea* scroll_ = nullptr;
    QPushButton* create_ = nullptr;
    QPointer<AppFormField> count_;
    QPointer<QWidget> schedule_;
    QPointer<QLabel> summary_;
    QString countText_ = QStringLiteral("3");
    bool creating_ = false;
    bool showCountError_ = false;
};

}  // namespace hm
