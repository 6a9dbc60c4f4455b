#pragma once

#include <QColor>
#include <QIcon>
#include <optional>

namespace hm {

// The icon of a stored icon name, drawn from the Material icon font; unknown names give the wrench.
QIcon getIconFromName(const std::optional<QString>& name, int size = 24, const QColor& color = Qt::black);

}  // namespace hm
