#include "presentation/common/table/bulk_delete.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/log/debug_console.h"
#include "core/state/error_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString cancelText() {
    return QStringLiteral("Cancel");
}

}  // namespace

QCoro::Task<BulkDeleteOutcome> runBulkDeleteWithProgress(
    QWidget* context, QString title, QStringList items,
    std::function<QCoro::Task<bool>(QString)> deleteItem) {
    BulkDeleteOutcome outcome;
    const int total = static_cast<int>(items.size());
    auto cancelled = std::make_shared<bool>(false);
    QPointer<QDialog> dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("BulkDeleteDialog"));
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(8);
    auto* heading = new QLabel(title, dialog);
    styleLabel(heading, TextRole::headlineSmall);
    column->addWidget(heading);
    auto* bar = new QProgressBar(dialog);
    bar->setRange(0, total == 0 ? 0 : total);
    bar->setValue(0);
    column->addWidget(bar);
    auto* count = new QLabel(QStringLiteral("0 / %1").arg(total), dialog);
    count->setObjectName(QStringLiteral("BulkDeleteCount"));
    styleLabel(count, TextRole::bodySmall);
    count->setAlignment(Qt::AlignCenter);
    column->addWidget(count);
    auto* cancel = new QPushButton(cancelText(), dialog);
    cancel->setObjectName(QStringLiteral("BulkDeleteCancel"));
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    QObject::connect(cancel, &QPushButton::clicked, dialog.data(), [cancelled, cancel] {
        *cancelled = true;
        cancel->setEnabled(false);
    });
    // Escape would close the dialog under a running loop; only the cancel button ends it early.
    QObject::connect(dialog.data(), &QDialog::rejected, dialog.data(), [cancelled, cancel] {
        *cancelled = true;
        cancel->setEnabled(false);
    });
    column->addWidget(cancel, 0, Qt::AlignRight);
    dialog->setMinimumWidth(400);
    dialog->open();

    for (const QString& item : items) {
        if (*cancelled) break;
        try {
            if (co_await deleteItem(item))
                ++outcome.ok;
            else
                ++outcome.fail;
        } catch (...) {
            ++outcome.fail;
            outcome.lastError = std::current_exception();
            debugPrint(QStringLiteral("Bulk delete failed for ") + item + QStringLiteral(": ") +
                       state::errorMessageOf(outcome.lastError));
        }
        if (dialog) {
            bar->setValue(outcome.ok + outcome.fail);
            count->setText(QStringLiteral("%1 / %2").arg(outcome.ok + outcome.fail).arg(total));
        }
    }
    outcome.cancelled = *cancelled;
    // Closed by its own handle: a dialog opened above it meanwhile stays, and the progress never lingers.
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
    co_return outcome;
}

}  // namespace hm
