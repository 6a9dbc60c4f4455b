#pragma once

#include <QDialog>
#include <vector>

#include "data/models/project/stage_update_result.h"

namespace hm {

// The outcome of the automatic actions a stage move ran: one row per action with its kind, success or
// failure and the server's message.
class ActionResultsDialog : public QDialog {
public:
    ActionResultsDialog(std::vector<ActionResult> results, QWidget* parent = nullptr);

    // Whether the results deserve a dialog: not all skipped, or at least one error.
    static bool worthShowing(const std::vector<ActionResult>& results);
    // Opens it without waiting for it to close; nothing when the results are not worth showing.
    static void showResults(QWidget* parent, const std::vector<ActionResult>& results);
    // The label of an action type; an unknown type is its own label.
    static QString actionLabel(const QString& type);
};

}  // namespace hm
