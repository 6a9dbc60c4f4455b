#pragma once

#include <QWidget>

namespace hm {

// The title of a group of switches on the notification settings screen.
class NotificationSettingsSectionHeader : public QWidget {
public:
    explicit NotificationSettingsSectionHeader(const QString& title, QWidget* parent = nullptr);
};

}  // namespace hm
