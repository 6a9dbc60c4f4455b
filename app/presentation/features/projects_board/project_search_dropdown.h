#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "data/models/project/project.h"

class QFrame;
class QLineEdit;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The board's search: as the user types it lists matching jobs under the field, first from the jobs the
// board already holds, then adding the backend's further matches. Choosing one opens it. An answer for a
// text the user has since changed is dropped.
class ProjectSearchDropdown : public QWidget {
public:
    ProjectSearchDropdown(state::ProviderContainer& container, std::function<void(const Project&)> onChosen,
                          QWidget* parent = nullptr);
    ~ProjectSearchDropdown() override;

    static constexpr int kDebounceMs = 300;

    QLineEdit* field() const { return field_; }
    const QList<Project>& results() const { return results_; }
    bool isSearching() const { return searching_; }
    bool isListShown() const;
    // The local pass over the board's jobs: code, title, client, description, address and account names.
    static QList<Project> localMatches(const QList<Project>& jobs, const QString& query);
    void choose(const Project& project);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextChanged(const QString& text);
    void performSearch(const QString& query);
    QCoro::Task<> mergeRemoteResults(QString query);
    void clearSearch();
    void showList();
    void hideList();
    void renderList();
    void placeList();

    state::ProviderContainer& container_;
    std::function<void(const Project&)> onChosen_;
    QLineEdit* field_;
    QPointer<QFrame> list_;
    QVBoxLayout* listLayout_ = nullptr;
    QTimer debounce_;
    QString pending_;
    QList<Project> results_;
    bool searching_ = false;
};

}  // namespace hm
