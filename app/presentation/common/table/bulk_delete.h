#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <exception>
#include <functional>

class QWidget;

namespace hm {

struct BulkDeleteOutcome {
    bool cancelled = false;
    int fail = 0;
    std::exception_ptr lastError{};
    int ok = 0;
};

// Deletes the items one after the other under a modal progress dialog with a cancel button. The dialog is
// closed through its own handle when the loop ends, whatever else was opened meanwhile.
QCoro::Task<BulkDeleteOutcome> runBulkDeleteWithProgress(
    QWidget* context, QString title, QStringList items, std::function<QCoro::Task<bool>(QString)> deleteItem);

}  // namespace hm
