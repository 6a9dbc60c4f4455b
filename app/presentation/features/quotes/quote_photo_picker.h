#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

#include "data/models/project/project_file.h"

class QAbstractButton;

namespace hm {

// The dialog in which the user ticks which job photos go into a sent PDF, one per page after the
// estimate. The selection starts as the caller's ids (kept in order, also ids whose photo is gone) and
// is handed back only on "Done".
class QuotePhotoPicker : public QDialog {
public:
    QuotePhotoPicker(const QList<ProjectFile>& photos, const QStringList& chosen, QWidget* parent = nullptr);

    const QStringList& picked() const { return picked_; }
    std::optional<QStringList> answer() const { return answer_; }
    // The tile of each photo, in the list's order.
    const QList<QAbstractButton*>& tiles() const { return tiles_; }
    void toggle(const QString& photoId);

private:
    QWidget* buildGrid(const QList<ProjectFile>& photos);

    QStringList picked_;
    std::optional<QStringList> answer_;
    QList<QAbstractButton*> tiles_;
};

// Completes with the ticked ids, or none when the dialog was cancelled or dismissed; `chosen` is not changed.
QCoro::Task<std::optional<QStringList>> pickQuotePhotos(QWidget* context, QList<ProjectFile> photos,
                                                        QStringList chosen);

}  // namespace hm
