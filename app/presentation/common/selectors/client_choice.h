#pragma once

#include <QString>

namespace hm {

// What the client selector shows of a client. The selector reads no client record itself; the loaders
// hand it these.
struct ClientChoice {
    QString id;
    QString name;
    QString accountName;
    QString businessKind;  // the dealer kind's label; empty for other clients
    QString email;
    QString phone;
    QString city;
    int projectCount = 0;
};

struct AccountChoice {
    QString id;
    QString name;
    int clientCount = 0;
};

}  // namespace hm
