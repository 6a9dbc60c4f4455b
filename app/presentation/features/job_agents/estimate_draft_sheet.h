#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "data/datasources/job_agents_api.h"

class QHBoxLayout;
class QPushButton;

namespace hm {

class AppFormField;

// Sends the described work and photos to the estimating agent: (language, photos, job id, scope).
using EstimateDraftRunner = std::function<QCoro::Task<std::vector<EstimateDraftLine>>(
    QString, QList<EstimateDraftPhoto>, std::optional<QString>, QString)>;
// Asks the user for at most `room` photos; none picked gives an empty list.
using EstimatePhotoPicker = std::function<QList<EstimateDraftPhoto>(QWidget*, int room)>;

// The content of the AI draft sheet: the work described, up to three photos and the run button. A run
// with too short a description sends nothing; a failed run shows its message under the field and can be
// tried again; drafted lines are handed to `onDrafted`.
class EstimateDraftSheet : public QWidget {
public:
    static constexpr int kShortScope = 10;
    static constexpr int kShortScopeWithPhotos = 3;

    EstimateDraftSheet(const std::optional<QString>& description, const QString& title,
                       std::optional<QString> projectId, EstimateDraftRunner run,
                       EstimatePhotoPicker pickPhotos,
                       std::function<void(std::vector<EstimateDraftLine>)> onDrafted,
                       QWidget* parent = nullptr);

    AppFormField* scopeField() const { return scope_; }
    QPushButton* runButton() const { return run_; }
    QPushButton* addPhotosButton() const { return addPhotos_; }
    const QList<EstimateDraftPhoto>& photos() const { return photos_; }
    QString scopeText() const;
    void setScopeText(const QString& text);
    void addPhotos(const QList<EstimateDraftPhoto>& photos);
    void removePhoto(int index);
    QCoro::Task<> runDraft();

    // The gallery on the desktop: an open-files dialog for images.
    static QList<EstimateDraftPhoto> pickPhotoFiles(QWidget* parent, int room);

private:
    void showPhotos();

    std::optional<QString> projectId_;
    EstimateDraftRunner runner_;
    EstimatePhotoPicker pickPhotos_;
    std::function<void(std::vector<EstimateDraftLine>)> onDrafted_;
    AppFormField* scope_ = nullptr;
    QWidget* photoStrip_ = nullptr;
    QHBoxLayout* photoRow_ = nullptr;
    QPushButton* addPhotos_ = nullptr;
    QPushButton* run_ = nullptr;
    QList<EstimateDraftPhoto> photos_;
    bool running_ = false;
};

// Opens the draft sheet; completes with the drafted lines, or none when the user closed it.
QCoro::Task<std::optional<std::vector<EstimateDraftLine>>> showEstimateDraftSheet(
    QWidget* context, std::optional<QString> description, QString title, std::optional<QString> projectId,
    EstimateDraftRunner run, EstimatePhotoPicker pickPhotos = {});

}  // namespace hm
