#pragma once

#include <QString>
#include <functional>

class QToolButton;

namespace hm {

// The compact "Remove" button at the end of a staged file or folder tile.
QToolButton* stagedRemoveButton(const QString& objectName, std::function<void()> onRemove);

}  // namespace hm
