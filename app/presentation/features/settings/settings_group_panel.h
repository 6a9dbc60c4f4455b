#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "presentation/features/settings/settings_catalogue.h"

namespace hm {

// One titled glass panel of settings tiles. The tiles wrap into 1 to 5 equal columns by the width the
// panel gets (from 600, 900, 1200 and 1500 pixels).
class SettingsGroupPanel : public QWidget {
public:
    SettingsGroupPanel(const std::vector<SettingsEntry>& entries, QWidget* header, QWidget* parent = nullptr);
    // The panel of a browse group: its title, icon and scope chip make the header.
    static SettingsGroupPanel* forGroup(const SettingsGroup& group, QWidget* parent = nullptr);

    static int columnsFor(int width);
};

}  // namespace hm
