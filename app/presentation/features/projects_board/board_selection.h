#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace hm {

// The jobs the user picked on the board screen for a bulk action, in the order they were picked, and
// whether the screen is in selection mode. The set may hold jobs a later filter hides.
class BoardSelection {
public:
    bool active() const { return active_; }
    const QStringList& ids() const { return ids_; }
    int count() const { return int(ids_.size()); }
    bool contains(const QString& id) const { return ids_.contains(id); }

    // A tap or a checkbox: picks the job (selection mode starts) or drops it (the last one ends the mode).
    void toggle(const QString& id);
    // A long press: starts selection mode with the job picked; in selection mode nothing changes.
    void longPress(const QString& id);
    // "Select all" makes the set exactly the shown jobs, "Deselect all" empties it; both stay in the mode.
    void selectAll(const QStringList& shownIds);
    void deselectAll();
    // Whether the selection bar offers "Deselect all": as many selected as shown.
    bool allShown(const QSet<QString>& shownIds) const { return count() == int(shownIds.size()); }
    // Closing the bar or finishing a bulk action.
    void close();

private:
    QStringList ids_;
    bool active_ = false;
};

// The bulk-delete question: the count, and the reserved pieces that go back to stock when there are any.
QString bulkDeleteQuestion(int count, qint64 reservedPieces);
// The outcome line of a bulk delete: all deleted, a mix ("3 ✓  •  1 ✕"), or the last failure's text.
struct BulkDeleteReport {
    enum class Kind { success, warning, error } kind = Kind::success;
    QString text;
};
BulkDeleteReport bulkDeleteReport(int ok, int failed, const QString& lastError);

}  // namespace hm
