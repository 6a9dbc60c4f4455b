#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/services/image_picker_service.h"
#include "data/models/scheduling/scheduled_activity.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hm {

class AppBottomSheet;
class PickedPhotoStrip;
namespace state {
class ProviderContainer;
}

// The internal note a repair leaves: "— Repair (07/03/2025) —", a line feed and the notes. The date is
// always day/month/year.
QString repairNoteText(const QString& notes, const QDate& day);

// Photos of the finished repair (uploaded as "after") and a dated repair note, before completion.
class RepairDocumentationSheet : public QWidget {
    Q_OBJECT
public:
    RepairDocumentationSheet(state::ProviderContainer& container, ScheduledActivity activity,
                             AppBottomSheet* sheet, QWidget* parent = nullptr);

    void addPhotos(std::vector<PickedImage> photos);
    std::size_t photoCount() const;
    QPlainTextEdit* notesField() const { return notes_; }
    QCoro::Task<> save();

private:
    void setSaving(bool on);

    state::ProviderContainer& container_;
    ScheduledActivity activity_;
    AppBottomSheet* sheet_;
    // Photos already uploaded by an earlier Confirm: a second Confirm after a failure sends only the rest.
    std::size_t photosSent_ = 0;
    bool noteSent_ = false;
    bool saving_ = false;
    QPushButton* photoButton_ = nullptr;
    QLabel* photoCount_ = nullptr;
    PickedPhotoStrip* strip_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
};

// Completes when the sheet closes, however it closes.
QCoro::Task<> showRepairDocumentationSheet(QWidget* view, state::ProviderContainer& container,
                                           ScheduledActivity activity);

}  // namespace hm
