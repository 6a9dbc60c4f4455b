#pragma once

#include <QString>
#include <QWidget>

namespace hm {

// The header row of a job page card: icon, title cut to one line, an optional badge (such as a count), a
// small busy mark while the card loads, then the card's actions.
class ProjectSectionHeader : public QWidget {
public:
    ProjectSectionHeader(char16_t icon, const QString& title, bool busy = false, QWidget* badge = nullptr,
                         QWidget* actions = nullptr, QWidget* parent = nullptr);
};

}  // namespace hm
