#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "support/fake_backend_answer.h"
#include "support/fake_backend_request.h"

namespace hm::demo {

class DemoCollections;

// Sign-in for the demo: the users of <seed>/users.json (passwords stored only as salted PBKDF2 hashes),
// bearer tokens handed out at sign-in and forgotten at sign-out or when the program ends.
class DemoAuth {
public:
    bool load(const QString& usersFile, QString* error);

    // The signed-in user's record for a request carrying a valid "Authorization: Bearer <token>"; an empty
    // object otherwise.
    QJsonObject userFor(const test::RecordedRequest& request) const;

    test::Answer login(const test::RecordedRequest& request, const DemoCollections& collections);
    test::Answer logout(const test::RecordedRequest& request);
    test::Answer currentUser(const QJsonObject& user, const DemoCollections& collections) const;
    test::Answer settings(const QJsonObject& user) const;
    test::Answer updateSettings(const QJsonObject& user, const test::RecordedRequest& request);

    // The stored form of a password: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
    static QByteArray hashPassword(const QByteArray& password, const QByteArray& salt, int iterations);
    static bool verifyPassword(const QByteArray& password, const QByteArray& stored);

private:
    static QString bearerToken(const test::RecordedRequest& request);
    static QString newToken();
    qsizetype indexOfUser(const QString& id) const;
    QJsonObject userAnswer(const QJsonObject& user, const DemoCollections& collections) const;

    QJsonArray users_;
    QHash<QString, QString> tokens_;  // token -> user id
};

}  // namespace hm::demo
