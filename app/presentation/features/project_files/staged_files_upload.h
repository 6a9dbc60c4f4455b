#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "presentation/features/project_files/local_folder.h"

namespace hm {

class CrmDataSource;

// Sends what was staged in the project form to the saved project: the top-level files in one upload,
// then each folder (created on the project before its files go into it) and its sub-folders, depth
// first. A failed request is logged and the rest is still sent; a folder that could not be created takes
// its whole sub-tree with it. True when everything arrived (or nothing was staged).
QCoro::Task<bool> uploadStagedFiles(std::shared_ptr<const CrmDataSource> source, QString projectId,
                                    QList<StagedFile> rootFiles, QList<LocalFolder> folders);

}  // namespace hm
