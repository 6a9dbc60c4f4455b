#pragma once

#include <QObject>

namespace hm {

class AuthSession;

// Tells the router to run its redirect again, but only for changes that can move the user: the sign-in
// status, the owed onboarding steps and the loading and "asked" flags of the permissions. Bursts within one
// turn of the event loop give one notification.
class AuthNotifierListenable : public QObject {
    Q_OBJECT
public:
    explicit AuthNotifierListenable(AuthSession& session, QObject* parent = nullptr);

signals:
    void notified();

private:
    void scheduleNotify();

    bool pending_ = false;
};

}  // namespace hm
