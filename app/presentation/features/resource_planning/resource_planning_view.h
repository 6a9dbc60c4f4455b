#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/json/json_value.h"
#include "presentation/features/resource_planning/resource_planning_hours_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The week's labor plan: each crew's demanded hours against the hours its people have, day by day, the
// scheduling conflicts and certifications to renew, each person's week, and the task hours a planner may set.
// Every figure and status is the backend's; only the newest load may change what is shown.
class ResourcePlanningView : public QWidget {
public:
    static constexpr int kWideWidth = 1100;
    using HoursAsker = std::function<std::optional<ResourcePlanningHoursDialog::Edit>(
        QWidget*, const QString& title, const QString& start)>;

    ResourcePlanningView(state::ProviderContainer& container, QDate date, HoursAsker askHours = {},
                         QWidget* parent = nullptr);

    QCoro::Task<void> load();
    void shift(int weeks);
    QCoro::Task<void> editHours(JsonValue task);

    QDate from() const { return from_; }
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    bool wide() const { return width() >= kWideWidth; }

    // "0" for what is not a number, "8" for whole hours, "7.5" otherwise.
    static QString hoursText(const Json* value);
    // "yyyy-MM-dd" of at least 10 characters with three parts; anything else gives none.
    static std::optional<QDate> parseDay(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* forecast(const Json& crew, bool canEdit);
    QWidget* warnings(const Json& warnings);
    QWidget* person(const Json& person);
    QWidget* days(const Json& list, bool forecastKind);
    QWidget* dayTile(const Json& day, bool forecastKind);
    QWidget* mark(const QString& status);
    QString dayText(const Json& object, const char* key) const;

    state::ProviderContainer& container_;
    HoursAsker askHours_;
    QDate from_;
    std::optional<JsonValue> plan_;
    bool loading_ = true;
    bool failed_ = false;
    std::optional<QString> saveError_;
    quint64 loadCounter_ = 0;
    bool builtWide_ = false;
    QLabel* weekLabel_;
    QProgressBar* progress_;
    QWidget* failure_;
    QLabel* saveErrorLabel_;
    QVBoxLayout* body_;
};

}  // namespace hm
