#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QWidget>
#include <exception>
#include <optional>

#include "presentation/features/account_grouping/account_grouping_rows.h"
#include "presentation/features/accounts/account_navigation.h"

class QVBoxLayout;
class QHBoxLayout;
class QProgressBar;

namespace hm {

namespace state {
class ProviderContainer;
}

// The assistant that puts imported clients under accounts by the domain of their e-mail: one editable card
// per suggestion of the backend, approved one by one (link to the existing account, or create one and link)
// or all at once.
class AccountGroupingScreen : public QWidget {
public:
    // Confirms the approve-all run. Replaceable so tests can answer.
    using Confirmer = std::function<QCoro::Task<bool>(QWidget* parent, int count)>;

    AccountGroupingScreen(state::ProviderContainer& container, QWidget* parent = nullptr);
    ~AccountGroupingScreen() override;

    static void setConfirmer(Confirmer confirmer);

    QCoro::Task<> load();
    // The number of clients linked (0 when nothing was sent or the request failed).
    QCoro::Task<qint64> approve(quint64 rowKey, bool linkExisting);
    QCoro::Task<> approveAll();
    const QList<AccountGroupingRow>& rows() const { return rows_; }
    QList<AccountGroupingRow>& rows() { return rows_; }
    bool isLoading() const { return loading_; }
    void setQuery(const QString& query);
    void render();

private:
    QWidget* card(const AccountGroupingRow& row);
    AccountGroupingRow* rowOf(quint64 key);
    void refreshAccountLists();

    state::ProviderContainer& container_;
    bool loading_ = true;
    std::exception_ptr error_;
    std::optional<AccountGroupingResult> result_;
    QString query_;
    QList<AccountGroupingRow> rows_;
    quint64 nextKey_ = 1;
    bool approvingAll_ = false;
    int done_ = 0;
    int total_ = 0;
    QHBoxLayout* header_;
    QVBoxLayout* body_;
    QSet<quint64> expanded_;
};

}  // namespace hm
