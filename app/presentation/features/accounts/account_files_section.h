#pragma once

#include <QSet>
#include <QWidget>
#include <memory>

#include "data/models/project/project.h"
#include "presentation/features/accounts/account_navigation.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The account page's documents: the account's own files, then one folding row per job of the account whose
// files load only once the row is opened.
class AccountFilesSection : public QWidget {
public:
    AccountFilesSection(state::ProviderContainer& container, AccountNavigation navigation, QString accountId,
                        QWidget* parent = nullptr);
    ~AccountFilesSection() override;

    bool isExpanded(const QString& projectId) const { return expanded_.contains(projectId); }
    void setExpanded(const QString& projectId, bool expanded);

private:
    void renderProjects();
    QWidget* projectTile(const Project& project);
    QWidget* emptyState(const QString& text);

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    QString accountId_;
    QSet<QString> expanded_;
    QVBoxLayout* projects_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
