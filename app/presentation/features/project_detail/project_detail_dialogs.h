#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

#include "presentation/features/project_detail/project_detail_actions.h"

class QWidget;

namespace hm {

// The one-line text dialog of the job code and the job title: Save answers the trimmed text (never an empty
// code), Cancel nothing.
QCoro::Task<std::optional<QString>> askProjectText(QWidget* parent, ProjectTextQuestion question);
// The notes editor with the note mark-up bar: up to 5000 characters.
QCoro::Task<std::optional<QString>> askProjectNotes(QWidget* parent, QString title, QString hint,
                                                    QString current);
// "Duplicate Job": the name of the new job, proposed as the source's title.
QCoro::Task<std::optional<QString>> askDuplicateProjectName(QWidget* parent, QString proposed);

}  // namespace hm
