#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "data/models/project/contract.h"
#include "data/models/project/contract_template.h"
#include "presentation/features/project_detail/project_detail_actions.h"

namespace hm {

namespace state {
class ProviderSubscription;
}

// A contract's status word and colour: the known statuses translated, any other shown as sent, in grey.
QString contractStatusLabel(const QString& status);
QColor contractStatusColor(const QString& status);

// The job's contracts, newest as the backend orders them; a row opens the contract.
class ProjectContractsSection : public QWidget {
public:
    ProjectContractsSection(state::ProviderContainer& container, QString projectId, ProjectDetailHooks hooks,
                            QWidget* parent = nullptr);
    ~ProjectContractsSection() override;

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    ProjectDetailHooks hooks_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    QWidget* body_ = nullptr;
};

// "Select Contract Template": the templates by name; the chosen one, or none when cancelled.
class SelectContractTemplateDialog : public QDialog {
public:
    SelectContractTemplateDialog(QList<ContractTemplateOption> templates, QWidget* parent = nullptr);
    std::optional<ContractTemplateOption> chosen() const { return chosen_; }
    static QCoro::Task<std::optional<ContractTemplateOption>> ask(QWidget* parent,
                                                                  QList<ContractTemplateOption> templates);

private:
    std::optional<ContractTemplateOption> chosen_;
};

// Creates a contract for the job from a template the user picks.
QCoro::Task<> createProjectContract(
    ProjectActionScope scope,
    std::function<QCoro::Task<std::optional<ContractTemplateOption>>(QWidget*, QList<ContractTemplateOption>)>
        choose);

}  // namespace hm
