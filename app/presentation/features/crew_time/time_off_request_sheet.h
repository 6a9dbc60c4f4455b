#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QLineEdit;
class QPushButton;
class QButtonGroup;

namespace hm {

namespace state {
class ProviderContainer;
}
class AppBottomSheet;

// Asks for time off: the kind (PTO, sick, unpaid), the days, optional hours and a note. Sends once at a
// time; a failure keeps everything typed.
class TimeOffRequestSheet : public QWidget {
public:
    using RangePicker =
        std::function<std::optional<std::pair<QDate, QDate>>(QWidget*, QDate first, QDate last)>;

    TimeOffRequestSheet(state::ProviderContainer& container, AppBottomSheet* sheet, RangePicker picker,
                        QWidget* parent = nullptr);

    // True when a request was sent.
    static QCoro::Task<bool> show(QWidget* context, state::ProviderContainer& container,
                                  RangePicker picker = {});
    static std::optional<std::pair<QDate, QDate>> pickRangeWithCalendar(QWidget* parent, QDate first,
                                                                        QDate last);

    void setRange(QDate first, QDate last);
    QCoro::Task<void> send();

private:
    void refresh();

    state::ProviderContainer& container_;
    AppBottomSheet* sheet_;
    RangePicker picker_;
    QString type_ = QStringLiteral("pto");
    std::optional<std::pair<QDate, QDate>> range_;
    bool sending_ = false;
    QButtonGroup* types_;
    QPushButton* dates_;
    QLineEdit* hours_;
    QLineEdit* note_;
    QPushButton* sendButton_;
};

}  // namespace hm
