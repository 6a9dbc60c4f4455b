#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace hm {

// One shortcut row of the quick capture sheet.
struct CaptureRow {
    char16_t icon = 0;
    QString title;
    QString hint;
    std::function<void()> action;
};

// The rows of the quick capture sheet for a location, in order; `openRecord` opens a new observation of a
// job and is offered only on a job's page when field records are on and a record editor is installed.
QList<CaptureRow> hmCaptureRows(const std::optional<QString>& jobId,
                                const std::function<void(const QString& jobId)>& openRecord = {});
// The job of a location: "/projects/detail/" followed by a 36-character id, further parts allowed.
std::optional<QString> hmCaptureJobOf(const QString& location);

// Where new observations open; the field records area installs it.
void setHmCaptureRecordOpener(std::function<void(const QString& jobId)> opener);

// The quick capture sheet over the screen of `context`: what to record, with one row per shortcut. Every row
// closes the sheet first and then navigates from the screen that opened it.
QCoro::Task<void> showHmCaptureSheet(QWidget* context);

}  // namespace hm
