#pragma once

#include <QColor>
#include <QLabel>

namespace hm {

// A small pill naming a team role: "Owner", "Admin", "Member", "Fabricator", "Sales", any other role as
// written, each in its colour.
class RoleBadge : public QLabel {
public:
    explicit RoleBadge(const QString& role, QWidget* parent = nullptr);

    static QString labelFor(const QString& role);
    static QColor colorFor(const QString& role);
};

}  // namespace hm
