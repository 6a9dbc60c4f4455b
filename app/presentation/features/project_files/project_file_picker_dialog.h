#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

#include "data/models/project/project_file.h"

class QListWidget;
class QPushButton;
class QStackedWidget;

namespace hm {

class CrmRepository;

namespace state {
class ProviderContainer;
}

// Picks stored files of a job and of a client (the client's own documents), with some already chosen. The
// answer is the chosen files in list order, or none when cancelled. Files chosen before that are no longer
// offered stay in the list, so picking never drops them silently.
class ProjectFilePickerDialog : public QDialog {
    Q_OBJECT
public:
    ProjectFilePickerDialog(std::shared_ptr<CrmRepository> repository, std::optional<QString> projectId,
                            std::optional<QString> clientId, QList<ProjectFile> selected,
                            QWidget* parent = nullptr);
    ~ProjectFilePickerDialog() override;

    static QCoro::Task<std::optional<QList<ProjectFile>>> show(QWidget* context,
                                                               state::ProviderContainer& container,
                                                               std::optional<QString> projectId,
                                                               std::optional<QString> clientId,
                                                               QList<ProjectFile> selected);

    bool isLoading() const { return loading_; }
    QListWidget* list() const { return list_; }
    QPushButton* confirmButton() const { return confirm_; }
    std::optional<QList<ProjectFile>> answer() const { return answer_; }
    QList<ProjectFile> checked() const;

    QCoro::Task<void> load();

private:
    void fill(const QList<ProjectFile>& offered);
    void showFailure(const QString& message);

    std::shared_ptr<CrmRepository> repository_;
    std::optional<QString> projectId_;
    std::optional<QString> clientId_;
    QList<ProjectFile> selected_;
    QList<ProjectFile> files_;  // row i of the list is files_[i]
    std::optional<QList<ProjectFile>> answer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loading_ = false;

    QStackedWidget* body_ = nullptr;
    QListWidget* list_ = nullptr;
    QWidget* failure_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

}  // namespace hm
