#pragma once

#include <QHash>
#include <QString>

namespace hm {

// Values that only the app itself may hand to a screen along with a location (amounts to charge, permission
// sets). A link cannot carry this object, so typed or pasted locations never pre-fill money or rights.
struct InAppValues {
    QHash<QString, QString> values;
};

}  // namespace hm
