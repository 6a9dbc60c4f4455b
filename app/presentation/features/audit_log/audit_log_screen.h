#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/datasources/audit_log_datasource.h"
#include "data/models/team_member.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The company's audit trail, newest pages loaded as the user scrolls, narrowed by a delayed free-text search,
// the member who acted, the kind of record, the kind of event and a period.
class AuditLogScreen : public QWidget {
public:
    struct Hooks {
        // One page of the trail; the application's audit log data source when not given.
        std::function<QCoro::Task<AuditLogPage>(int page, AuditLogFilters filters)> fetchPage{};
        // The company's members for the user filter; the application's team repository when not given.
        std::function<QCoro::Task<QList<TeamMember>>(QString companyId)> loadMembers{};
    };
    struct Period {
        QDate first;
        QDate last;
    };
    // The date-range question; none when cancelled. Replaceable so tests can answer it.
    using PeriodPicker = std::function<std::optional<Period>(
        QWidget* parent, const std::optional<Period>& current, QDate earliest, QDate latest)>;
    static void setPeriodPicker(PeriodPicker picker);

    static constexpr int kSearchDelayMs = 450;
    static constexpr int kLoadAheadPx = 400;

    AuditLogScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent = nullptr);
    ~AuditLogScreen() override;

    QCoro::Task<> loadMore();
    void reset();
    void setUserFilter(std::optional<QString> userId);
    void setTypeFilter(std::optional<QString> type);
    void setEventFilter(std::optional<QString> event);
    void setPeriod(std::optional<Period> period);
    void clearAll();
    void choosePeriod();

    const QList<AuditLog>& entries() const { return entries_; }
    const AuditLogFilters& filters() const { return filters_; }
    bool filtersActive() const;
    bool isLoading() const { return loading_; }
    bool hasFailed() const { return failed_; }
    bool hasMore() const { return more_; }
    QLineEdit* searchField() const { return search_; }
    QComboBox* userFilterBox() const { return userBox_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFilterBar();
    void renderFilterBar();
    void renderBody();
    void rebuildUserItems();
    void searchSettled();
    void maybeLoadAhead();
    QCoro::Task<> loadMembers(QString companyId);

    state::ProviderContainer& container_;
    Hooks hooks_;
    AuditLogFilters filters_;
    std::optional<Period> period_;
    QList<AuditLog> entries_;
    QList<TeamMember> members_;
    int nextPage_ = 1;
    bool more_ = true;
    bool loading_ = false;
    bool failed_ = false;
    int generation_ = 0;
    std::optional<QString> membersCompany_;

    QTimer* searchTimer_;
    QLineEdit* search_;
    QComboBox* userBox_;
    QComboBox* typeBox_;
    QComboBox* eventBox_;
    QPushButton* periodButton_;
    QPushButton* clearButton_;
    QWidget* filterBar_;
    QVBoxLayout* filterLayout_;
    QScrollArea* scroll_;
    QVBoxLayout* list_;
    QWidget* bodyHost_;
    QVBoxLayout* bodyLayout_;
    std::unique_ptr<state::ProviderSubscription> companyWatch_;
};

}  // namespace hm
