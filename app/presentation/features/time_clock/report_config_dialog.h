#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace hm {

// The values of one scheduled report e-mail; the opener sends them. Save waits for the opener's answer and
// is usable again after a failure, with everything entered kept.
class ReportConfigDialog : public QDialog {
public:
    struct Values {
        QString frequency;  // "daily", "weekly", "monthly"
        QStringList recipients;
        std::optional<QString> dayOfWeek;  // only for "weekly"
        std::optional<qint64> dayOfMonth;  // only for "monthly"
        QString sendAt;                    // "HH:mm"
    };
    struct Initial {
        std::optional<QString> frequency;  // none: a new report
        QStringList recipients;
        std::optional<QString> dayOfWeek;
        std::optional<qint64> dayOfMonth;
        std::optional<QString> sendAt;
    };
    using OnSave = std::function<QCoro::Task<void>(Values)>;
    using TimePicker = std::function<std::optional<QTime>(QWidget*, QTime initial)>;

    ReportConfigDialog(Initial initial, OnSave onSave, TimePicker pickTime = {}, QWidget* parent = nullptr);

    Values values() const;
    bool isSaving() const { return saving_; }
    void setFrequency(const QString& frequency);
    void setDayOfWeek(const QString& key);
    void setDayOfMonth(qint64 day);
    void pickSendAt();
    void addRecipient(const QString& typed);
    void removeRecipient(const QString& address);
    QCoro::Task<void> save();

    QPushButton* saveButton() const { return save_; }
    QLineEdit* emailField() const { return email_; }
    QWidget* weekdayRow() const { return weekdayRow_; }
    QWidget* monthDayRow() const { return monthDayRow_; }

    static QString capitalized(const QString& text);
    // "HH:mm" read leniently: hour 8 when it does not read, minute 0 when missing or unreadable.
    static QTime sendAtTime(const QString& text);

private:
    void refresh();

    OnSave onSave_;
    TimePicker pickTime_;
    QString frequency_;
    QString dayOfWeek_;
    qint64 dayOfMonth_;
    QString sendAt_;
    QStringList recipients_;
    bool saving_ = false;
    QList<QPushButton*> segments_;
    QWidget* weekdayRow_;
    QComboBox* weekday_;
    QWidget* monthDayRow_;
    QComboBox* monthDay_;
    QPushButton* sendAtButton_;
    QLineEdit* email_;
    QLabel* emailHint_;
    QWidget* chips_;
    QPushButton* cancel_;
    QPushButton* save_;
};

}  // namespace hm
