#pragma once

#include <QToolButton>
#include <functional>

#include "presentation/features/settings/related_settings_registry.h"

class QMenu;

namespace hm {

// The gear button of a feature screen that lists the settings bearing on it, then "All settings". It hides
// itself when the user may open none of them. Hosts inside dialogs pass `onBeforeNavigate` to close first.
class RelatedSettingsMenuButton : public QToolButton {
public:
    struct Navigation {
        std::function<void(const QString& route)> record{};  // the recent settings of the hub
        std::function<void(const QString& route)> push{};
    };

    RelatedSettingsMenuButton(RelatedSettingsScreen screen, bool mayEditCompany, Navigation navigation,
                              std::function<void()> onBeforeNavigate = {}, QWidget* parent = nullptr);

    // The menu as it opens now (labels in the current language).
    QMenu* buildMenu();

private:
    void open(const QString& route, bool record);

    RelatedSettingsScreen screen_;
    bool mayEditCompany_;
    Navigation navigation_;
    std::function<void()> onBeforeNavigate_;
};

}  // namespace hm
