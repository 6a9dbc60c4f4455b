#pragma once

#include <QWidget>
#include <optional>

namespace hm {

// The cell of a table's client column: the client's small avatar beside the name, which the user can
// select and copy; a row without a client name shows the fallback text instead (usually a dash).
class ClientNameCell : public QWidget {
public:
    ClientNameCell(const std::optional<QString>& name, const std::optional<QString>& avatarUrl,
                   const QString& fallback, QWidget* parent = nullptr);
};

}  // namespace hm
