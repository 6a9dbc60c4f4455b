#include "presentation/features/project_files/local_folder.h"

namespace hm {

LocalFolder LocalFolder::copyWith(std::optional<QList<LocalFolder>> newChildren,
                                  std::optional<QList<StagedFile>> newFiles) const {
    return LocalFolder{id, name, parentId, newFiles ? std::move(*newFiles) : files,
                       newChildren ? std::move(*newChildren) : children};
}

}  // namespace hm
