#pragma once

#include <QHash>
#include <QString>

namespace hm {

// Which company module owns a page's route; a route outside the table belongs to no module and is never
// hidden by switching modules off.
class CompanyModules {
public:
    static const QHash<QString, QString>& routeToKey();
};

}  // namespace hm
