#include "presentation/features/projects_board/board_selection.h"

#include "presentation/common/support/ui_text.h"

namespace hm {

void BoardSelection::toggle(const QString& id) {
    if (ids_.contains(id)) {
        ids_.removeAll(id);
        if (ids_.isEmpty()) active_ = false;
        return;
    }
    ids_ << id;
    active_ = true;
}

void BoardSelection::longPress(const QString& id) {
    if (active_) return;
    active_ = true;
    if (!ids_.contains(id)) ids_ << id;
}

void BoardSelection::selectAll(const QStringList& shownIds) {
    ids_.clear();
    for (const QString& id : shownIds)
        if (!ids_.contains(id)) ids_ << id;
}

void BoardSelection::deselectAll() {
    ids_.clear();
}

void BoardSelection::close() {
    ids_.clear();
    active_ = false;
}

QString bulkDeleteQuestion(int count, qint64 reservedPieces) {
    const AppLocalizations& t = uiTexts();
    QString question = t.confirmBatchDelete(count);
    if (reservedPieces >= 1) question += t.reservedPiecesWillBeReleasedWarning(int(reservedPieces));
    return question;
}

BulkDeleteReport bulkDeleteReport(int ok, int failed, const QString& lastError) {
    if (failed == 0) return {BulkDeleteReport::Kind::success, uiTexts().projectDeleted()};
    if (ok > 0)
        return {BulkDeleteReport::Kind::warning, QString::number(ok) + QStringLiteral(" \u2713  \u2022  ") +
                                                     QString::number(failed) + QStringLiteral(" \u2715")};
    return {BulkDeleteReport::Kind::error,
            lastError.isEmpty() ? QStringLiteral("Failed to delete projects") : lastError};
}

}  // namespace hm
