// The team map's positions: each member's last shared position, taken some minutes before the backend
// started (so the map shows fresh, idle and stale members), and the signed-in user's own sharing, kept in
// memory for the run.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {

void addLocationArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("location"));
    auto team = std::make_shared<QJsonArray>();
    const QDateTime started = QDateTime::currentDateTimeUtc();
    for (const QJsonValue& value : seed.value("team").toArray()) {
        QJsonObject member = value.toObject();
        if (member.contains("minutes_ago")) {
            member.insert("located_at",
                          started.addSecs(-60 * member.value("minutes_ago").toInt()).toString(Qt::ISODate));
            member.remove("minutes_ago");
        }
        team->append(member);
    }

    routes.get("/locations/team", [team](const auto&, const auto&) { return dataAnswer(*team); });
    routes.post("/locations/update", [team](const auto& request, const QJsonObject& user) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (!body.value("latitude").isDouble() || !body.value("longitude").isDouble())
            return test::Answer::error(422, QStringLiteral("A position needs a latitude and a longitude."));
        const QString id = user.value("id").toVariant().toString();
        for (qsizetype i = 0; i < team->size(); ++i) {
            QJsonObject member = team->at(i).toObject();
            if (member.value("user_id").toVariant().toString() != id) continue;
            member.insert("latitude", body.value("latitude"));
            member.insert("longitude", body.value("longitude"));
            member.insert("accuracy", body.value("accuracy"));
            member.insert("located_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
            member.insert("source", QStringLiteral("app"));
            member.insert("is_sharing", true);
            team->replace(i, member);
        }
        return dataAnswer(QJsonObject{{"recorded", true}});
    });
    routes.post("/locations/stop-sharing", [team](const auto&, const QJsonObject& user) {
        const QString id = user.value("id").toVariant().toString();
        for (qsizetype i = 0; i < team->size(); ++i) {
            QJsonObject member = team->at(i).toObject();
            if (member.value("user_id").toVariant().toString() != id) continue;
            member.insert("is_sharing", false);
            team->replace(i, member);
        }
        return dataAnswer(QJsonObject{{"stopped", true}});
    });
}

}  // namespace hm::demo
