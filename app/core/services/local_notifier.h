#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace hm {

// Who the notifications come from: the program's name, and on Windows its application user model id and
// the fixed GUID of its notification activator.
struct LocalNotifierIdentity {
    QString appName;
    QString appUserModelId;
    QString activatorGuid;
};

// The operating system's notifications for notifications the program raises itself. Ids are the
// caller's: showing an id again replaces that notification, cancelling removes it. A click on a
// notification comes back as `clicked` with the payload it was shown with.
class LocalNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void initialize(const LocalNotifierIdentity& identity) = 0;
    // Throw std::exception with a readable text when the system refuses or cannot be reached.
    virtual QCoro::Task<> show(int id, const QString& title, const QString& body, const QString& payload) = 0;
    virtual QCoro::Task<> cancel(int id) = 0;

signals:
    void clicked(const QString& payload);
};

}  // namespace hm
