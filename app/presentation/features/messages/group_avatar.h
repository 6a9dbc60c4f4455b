#pragma once

#include <QString>
#include <QWidget>

namespace hm {

// A group conversation's round picture: its photo, else the group icon on the primary container colour.
class GroupAvatar : public QWidget {
public:
    GroupAvatar(const QString& avatarUrl, int radius, QWidget* parent = nullptr);
};

}  // namespace hm
