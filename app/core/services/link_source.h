#pragma once

#include <QObject>
#include <QUrl>

namespace hm {

// Where links handed to the running program come from (a second start of the program, the platform's
// URL handler). Every link received while running is one `linkReceived`.
class LinkSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void linkReceived(const QUrl& link);
    void streamError(const QString& error);
};

}  // namespace hm
