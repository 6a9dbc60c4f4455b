#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "presentation/features/calendar/layout/calendar_period.h"
#include "presentation/features/calendar/layout/person_filter_groups.h"

class QLineEdit;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace hm {

class CalendarFilterBar;
class CalendarSearchResults;
namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The company calendar at "/calendar": one week, month or day at a time, paged from today's period (page
// 500) with the arrows, narrowed by people and activity types, and searched. The periods next to the shown
// one are loaded ahead. An "activityId" opens on that activity's week.
class CalendarScreen : public QWidget {
public:
    CalendarScreen(state::ProviderContainer& container, std::optional<QString> activityId,
                   QWidget* parent = nullptr);
    ~CalendarScreen() override;

    CalendarViewMode viewMode() const { return viewMode_; }
    int page() const { return page_; }
    QDate focusedDate() const { return focusedDate_; }
    QWidget* currentPage() const { return currentPage_; }
    // The week strip above the day page of a narrow window; none otherwise.
    QWidget* weekStrip() const { return weekStrip_; }

    void setViewMode(CalendarViewMode mode, std::optional<QDate> anchor = std::nullopt);
    void openDay(const QDate& day);
    void navigateBy(int delta);
    void goToToday();
    // The create-activity dialog on the day in view.
    void openCreateActivity();
    void goToDate(const QDate& date);
    void toggleSearch();
    void setSearchText(const QString& text);

    static constexpr const char* kOnlyMineKey = "calendar_only_mine";
    static constexpr int kSearchDebounceMs = 500;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QDate today() const;
    void showPage(int page);
    void prefetchAround(int page);
    void mutateFilters(const std::function<void()>& change);
    void redrawFilters();
    void showTypeList();
    void showPersonSheet();
    void showSalespersonSheet();
    static QCoro::Task<> openPersonSheet(QPointer<CalendarScreen> self, QString company);
    static QCoro::Task<> openSalespersonSheet(QPointer<CalendarScreen> self, QString company);
    void applySalespeople(const person_filter::PeopleChoice& choice);
    void persistOnlyMine();
    void restoreOnlyMine();
    bool applyOnlyMine();
    void applyCompanyDefaultView();
    void handleDeepLink(const QString& activityId);
    QWidget* viewModeButton(QWidget* parent);
    QToolButton* moreMenuButton();
    void chooseDate();
    void openMapView();
    bool wideLayout() const;
    bool canManage() const;
    QString ownId() const;
    QString ownName() const;
    QString companyId() const;

    state::ProviderContainer& container_;
    CalendarViewMode viewMode_ = CalendarViewMode::week;
    int page_ = calendar_pages::kAnchorPage;
    QDate focusedDate_;
    QSet<QString> selectedTypeKeys_;
    QStringList assignedUserIds_;
    QMap<QString, QString> assignedUserNames_;
    QStringList salespersonIds_;
    QMap<QString, QString> salespersonNames_;
    bool searchOpen_ = false;
    QString searchQuery_;
    bool modeChangedByUser_ = false;

    QLineEdit* searchField_;
    QWidget* searchPanel_;
    QTimer* searchDebounce_;
    CalendarFilterBar* filterBar_;
    QStackedWidget* content_;
    QWidget* pageHolder_;
    QVBoxLayout* pageLayout_;
    QWidget* currentPage_ = nullptr;
    QWidget* weekStrip_ = nullptr;
    CalendarSearchResults* results_;
    state::Watcher* watcher_;
};

}  // namespace hm
