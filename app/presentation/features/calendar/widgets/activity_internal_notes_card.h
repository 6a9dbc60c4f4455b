#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QString>
#include <vector>

#include "presentation/features/calendar/state/activity_actions.h"

class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The office-only notes of one activity: the thread as the server keeps it, and a composer that posts a new
// note with photos. A failed post keeps the text and the photos for another try.
class ActivityInternalNotesCard : public QFrame {
    Q_OBJECT
public:
    ActivityInternalNotesCard(state::ProviderContainer& container, QString activityId,
                              QWidget* parent = nullptr);

    QPlainTextEdit* composer() const { return composer_; }
    void addPending(InternalNoteAttachment attachment);
    std::size_t pendingCount() const { return pending_.size(); }
    QCoro::Task<> submit();

private:
    void showNotes();
    void refreshPending();
    QCoro::Task<> confirmDelete(QString noteId);

    state::ProviderContainer& container_;
    QString activityId_;
    QVBoxLayout* list_;
    QPlainTextEdit* composer_;
    QWidget* chips_;
    QPushButton* send_;
    QPushButton* photo_;
    std::vector<InternalNoteAttachment> pending_;
    bool saving_ = false;
};

}  // namespace hm
