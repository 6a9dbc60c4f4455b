#include "demo_auth.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include "demo_collections.h"

namespace hm::demo {
namespace {

// Keys of a user record that describe the account on the server side and never go out in an answer.
const QStringList kPrivateKeys{"password_hash", "settings", "company_id", "company_role",
                               "company_permissions"};

QString idText(const QJsonValue& value) {
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

test::Answer validationError(const QString& field, const QString& message) {
    return test::Answer::json(
        QJsonObject{{"message", message}, {"errors", QJsonObject{{field, QJsonArray{message}}}}}, 422);
}

// Compares in time that depends only on the length, so timing does not tell how much of a hash matched.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

bool DemoAuth::load(const QString& usersFile, QString* error) {
    QFile file(usersFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(usersFile);
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray()) {
        *error = QStringLiteral("%1 is not a JSON array").arg(usersFile);
        return false;
    }
    users_ = document.array();
    return true;
}

QByteArray DemoAuth::hashPassword(const QByteArray& password, const QByteArray& salt, int iterations) {
    const QByteArray key =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, 32);
    return "pbkdf2-sha256$" + QByteArray::number(iterations) + '$' + salt.toHex() + '$' + key.toHex();
}

bool DemoAuth::verifyPassword(const QByteArray& password, const QByteArray& stored) {
    const QList<QByteArray> parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1000) return false;
    return sameBytes(hashPassword(password, QByteArray::fromHex(parts[2]), iterations), stored);
}

QString DemoAuth::bearerToken(const test::RecordedRequest& request) {
    const QByteArray header = request.header("Authorization").trimmed();
    if (!header.startsWith("Bearer ")) return {};
    return QString::fromLatin1(header.mid(7).trimmed());
}

qsizetype DemoAuth::indexOfUser(const QString& id) const {
    for (qsizetype i = 0; i < users_.size(); ++i) {
        if (idText(users_.at(i).toObject().value("id")) == id) return i;
    }
    return -1;
}

QJsonObject DemoAuth::userFor(const test::RecordedRequest& request) const {
    const QString token = bearerToken(request);
    if (token.isEmpty() || !tokens_.contains(token)) return {};
    const qsizetype index = indexOfUser(tokens_.value(token));
    return index < 0 ? QJsonObject() : users_.at(index).toObject();
}

QJsonObject DemoAuth::userAnswer(const QJsonObject& user, const DemoCollections& collections) const {
    QJsonObject answer = user;
    for (const QString& key : kPrivateKeys) answer.remove(key);
    QJsonObject company = collections.find(QStringLiteral("companies"), user.value("company_id").toString());
    if (!company.isEmpty()) {
        company.insert("user_role", user.value("company_role"));
        company.insert("user_permissions", user.value("company_permissions"));
        answer.insert("company", company);
    }
    return answer;
}

QString DemoAuth::newToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

test::Answer DemoAuth::login(const test::RecordedRequest& request, const DemoCollections& collections) {
    const QJsonObject body = request.jsonObject();
    const QString email = body.value("email").toString().trimmed();
    const QString password = body.value("password").toString();
    if (email.isEmpty()) return validationError("email", "The email field is required.");
    if (password.isEmpty()) return validationError("password", "The password field is required.");
    for (const QJsonValue& value : users_) {
        const QJsonObject user = value.toObject();
        if (user.value("email").toString().compare(email, Qt::CaseInsensitive) != 0) continue;
        if (!verifyPassword(password.toUtf8(), user.value("password_hash").toString().toLatin1())) break;
        const QString token = newToken();
        tokens_.insert(token, idText(user.value("id")));
        return test::Answer::json(QJsonObject{
            {"message", "Login successful"}, {"user", userAnswer(user, collections)}, {"token", token}});
    }
    return test::Answer::error(401, QStringLiteral("Invalid email or password."));
}

test::Answer DemoAuth::logout(const test::RecordedRequest& request) {
    tokens_.remove(bearerToken(request));
    return test::Answer::json(QJsonObject{{"message", "Logged out"}});
}

test::Answer DemoAuth::currentUser(const QJsonObject& user, const DemoCollections& collections) const {
    const QJsonObject settings = user.value("settings").toObject();
    return test::Answer::json(QJsonObject{
        {"user", userAnswer(user, collections)},
        {"needs_user_type", false},
        {"needs_name", false},
        {"needs_settings_confirmation", settings.value("needs_settings_confirmation").toBool(false)},
        {"settings", settings},
    });
}

test::Answer DemoAuth::settings(const QJsonObject& user) const {
    return test::Answer::json(QJsonObject{{"settings", user.value("settings").toObject()}});
}

test::Answer DemoAuth::updateSettings(const QJsonObject& user, const test::RecordedRequest& request) {
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    if (!document.isObject()) return validationError("settings", "The settings must be a JSON object.");
    const qsizetype index = indexOfUser(idText(user.value("id")));
    QJsonObject stored = users_.at(index).toObject();
    QJsonObject settings = stored.value("settings").toObject();
    const QJsonObject changes = document.object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.key() == "confirm_settings") {
            // The first-run confirmation: the user has now seen and accepted the settings.
            if (it.value().toBool()) settings.insert("needs_settings_confirmation", false);
            continue;
        }
        // A notification group arrives alone; the other groups stay as they were.
        if (it.key() == "notification_prefs" && it.value().isObject()) {
            QJsonObject groups = settings.value("notification_prefs").toObject();
            const QJsonObject changed = it.value().toObject();
            for (auto group = changed.begin(); group != changed.end(); ++group)
                groups.insert(group.key(), group.value());
            settings.insert("notification_prefs", groups);
            continue;
        }
        settings.insert(it.key(), it.value());
    }
    stored.insert("settings", settings);
    users_.replace(index, stored);
    return test::Answer::json(QJsonObject{{"settings", settings}});
}

}  // namespace hm::demo
