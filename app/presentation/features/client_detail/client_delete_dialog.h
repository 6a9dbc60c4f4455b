#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/models/project/project.h"

class QButtonGroup;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// What happens to the jobs of clients that are deleted: kept as standalone jobs (the delete request asks
// to detach them) or archived with the client.
enum class ClientDeleteChoice { detachProjects, archiveProjects };

// A job tied to a bill-to account is better kept: deleting its client should not archive it.
bool isAccountLinked(const Project& project);
// "code · title · (account)", the parts that exist.
QString deleteDialogProjectLine(const Project& project);

// Asks what should happen to the jobs of the clients about to be deleted and lists those jobs. It deletes
// nothing itself; the caller deletes with the answer.
class ClientDeleteDialog : public QDialog {
public:
    ClientDeleteDialog(state::ProviderContainer& container, QStringList clientIds, const QString& message,
                       const std::optional<QString>& title, QWidget* parent);

    ClientDeleteChoice choice() const { return choice_; }
    const QList<Project>& projects() const { return projects_; }

    // The choice, or none when cancelled or dismissed.
    static QCoro::Task<std::optional<ClientDeleteChoice>> show(QWidget* context,
                                                               state::ProviderContainer& container,
                                                               QStringList clientIds, QString message,
                                                               std::optional<QString> title = std::nullopt);

    // Replaces the dialog (tests answer it without a window); an empty function restores it.
    using Asker = std::function<std::optional<ClientDeleteChoice>(const QStringList& clientIds,
                                                                  const QString& message)>;
    static void setAsker(Asker asker);

private:
    QCoro::Task<> loadProjects(QStringList clientIds);
    void setChoice(ClientDeleteChoice choice);
    void showProjects();

    state::ProviderContainer& container_;
    ClientDeleteChoice choice_ = ClientDeleteChoice::archiveProjects;
    QList<Project> projects_;
    QVBoxLayout* projectLines_ = nullptr;
    QButtonGroup* group_ = nullptr;
};

}  // namespace hm
