#pragma once

#include <QString>
#include <QVariantMap>
#include <any>

namespace hm {

// What a route hands to its screen: the screen's class, its load unit (empty when built directly), the named
// arguments taken from the location (a null value: absent) and the extra object when it is of an accepted
// kind.
struct ScreenRequest {
    QString screen;
    QString unit;
    QString location;
    QVariantMap args;
    std::any extra;

    QString text(const QString& name) const { return args.value(name).toString(); }
    bool has(const QString& name) const { return args.contains(name) && !args.value(name).isNull(); }
    bool flag(const QString& name) const { return args.value(name).toBool(); }
};

}  // namespace hm
