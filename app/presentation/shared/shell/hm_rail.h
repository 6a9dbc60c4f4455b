#pragma once

#include <QFrame>
#include <QList>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace hm {

class RailRow;

struct RailPage {
    QString route{};
    QString label{};
    QString permissionKey{};  // empty: open to every role
};

struct RailDoor {
    QString key{};
    QString label{};
    char16_t icon = 0;
    QList<RailPage> pages{};
};

// The signed-in user's company as the rail reads it.
struct RailCompany {
    QStringList disabledModules{};
    std::function<bool(const QString&)> hasPermission{};
    QString dashboardLogoUrl{};
    QString logoUrl{};
    QString tradeName{};
    QString name{};
};

// Everything the rail shows, taken from the navigation model, the router's location, the session and the
// unread count; the rail rebuilds whenever it gets a new one.
struct RailState {
    QList<RailDoor> doors{};
    RailDoor settingsDoor{};
    QString locatedDoorKey{};
    QString locatedPageRoute{};
    std::optional<RailCompany> company{};
    int unreadCount = 0;
    bool supportAvailable = false;
};

// The left-hand menu: the areas with their pages, hidden when their module is off, locked when the role
// does not permit them. In drawer mode (narrow windows) it closes the drawer before navigating.
class HmRail : public QFrame {
public:
    explicit HmRail(bool drawer, QWidget* parent = nullptr);

    void setState(RailState state);
    const RailState& state() const { return state_; }
    bool isDrawer() const { return drawer_; }

    // Hooks of the frame around the rail.
    std::function<void()> closeDrawer;
    std::function<void()> openSupportPanel;

    bool moduleOn(const RailPage& page) const;
    bool permitted(const RailPage& page) const;
    QList<RailPage> visiblePages(const RailDoor& door) const;
    void open(const RailPage& page);
    void askAccess(const RailPage& page);

    static constexpr int kWideWidth = 232;
    static constexpr int kDrawerWidth = 280;

private:
    void rebuild();
    void addDoor(QVBoxLayout* list, const RailDoor& door);
    QWidget* buildHeader();

    bool drawer_;
    RailState state_;
    QVBoxLayout* column_;
};

}  // namespace hm
