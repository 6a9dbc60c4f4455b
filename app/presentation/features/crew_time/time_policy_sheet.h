#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/json/json_value.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class AppBottomSheet;

// The company's time clock rules: the job fence and its radius, approved weeks only for payroll, the
// overtime state, PTO hours per year, and this year's company holidays. Nothing reaches the backend before
// Save; every load puts back the stored rules.
class TimePolicySheet : public QWidget {
public:
    using DatePicker = std::function<std::optional<QDate>(QWidget*, QDate initial)>;

    TimePolicySheet(state::ProviderContainer& container, DatePicker picker = {}, QWidget* parent = nullptr);

    using QWidget::show;

    // Returns once the sheet is closed, however it closes.
    static QCoro::Task<void> show(QWidget* context, state::ProviderContainer& container);

    QCoro::Task<void> load();
    QCoro::Task<void> save();
    QCoro::Task<void> addHoliday();
    QCoro::Task<void> deleteHoliday(QString id);
    void pickHolidayDate();
    bool loaded() const { return policy_.has_value(); }

private:
    void showPolicy();
    void showHolidays();
    void refreshDateButton();
    Json body() const;

    state::ProviderContainer& container_;
    DatePicker picker_;
    std::optional<JsonValue> policy_;
    QList<JsonValue> holidays_;
    std::optional<QDate> holidayDate_;
    QStackedWidget* body_;
    QLabel* failure_;
    QCheckBox* fence_;
    QLineEdit* radius_;
    QCheckBox* approval_;
    QLineEdit* state_;
    QLineEdit* pto_;
    QVBoxLayout* holidayList_;
    QPushButton* date_;
    QLineEdit* holidayName_;
};

}  // namespace hm
