#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace hm {

class AppLocalizations;

using HmLabel = std::function<QString(const AppLocalizations&)>;

// One page of an area: the route it opens, its label (resolved each time it is drawn) and the permission the
// user needs for it (empty: everybody in the company).
struct HmPage {
    QString route;
    HmLabel label;
    QString permission{};
};

// One area of the shell with its pages in rail order and further route prefixes that belong to it.
struct HmDoor {
    QString key;
    HmLabel label;
    char16_t icon = 0;
    QList<HmPage> pages;
    QStringList extraRoutes{};
};

struct HmLocation {
    const HmDoor* door = nullptr;  // never null
    const HmPage* page = nullptr;  // none for locations that are in the area but on none of its pages
};

// The eight working areas, built on first read from the build's feature switches.
const QList<HmDoor>& hmDoors();
// The settings area, drawn below the working areas.
const HmDoor& hmSettingsDoor();
// The area and page of a location path: the longest matching page or extra route wins, earlier on equal
// lengths; nothing matching gives the settings area without a page.
HmLocation hmLocate(const QString& path);

}  // namespace hm
