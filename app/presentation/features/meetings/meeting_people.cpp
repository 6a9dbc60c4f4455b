#include "presentation/features/meetings/meeting_people.h"

#include "data/json/json.h"

namespace hm {
namespace {

QString meetingText(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number_integer()) return QString::number(it->get<qint64>());
    return QString::fromStdString(it->dump());
}

MeetingPerson meetingPerson(const Json& row, const char* kind) {
    MeetingPerson person;
    person.kind = QString::fromLatin1(kind);
    person.name = meetingText(row, "name");
    person.language = meetingText(row, "lang");
    if (person.language.isEmpty()) person.language = QStringLiteral("en");
    const auto userId = row.find("user_id");
    if (userId != row.end() && userId->is_number()) person.userId = userId->get<qint64>();
    if (const QString client = meetingText(row, "client_id"); !client.isEmpty()) person.clientId = client;
    if (const QString supplier = meetingText(row, "supplier_id"); !supplier.isEmpty())
        person.supplierId = supplier;
    return person;
}

}  // namespace

QString MeetingPerson::key() const {
    const QString id = userId     ? QString::number(*userId)
                       : clientId ? *clientId
                                  : supplierId.value_or(QString());
    return kind + u':' + id;
}

namespace meeting_people {

QList<MeetingPerson> fromDirectory(const Json& directory) {
    QList<MeetingPerson> people;
    if (!directory.is_object()) return people;
    const auto crew = directory.find("crew");
    if (crew != directory.end() && crew->is_array())
        for (const Json& row : *crew)
            if (row.is_object()) people.append(meetingPerson(row, "crew"));
    const auto client = directory.find("client");
    if (client != directory.end() && client->is_object()) people.append(meetingPerson(*client, "client"));
    const auto subs = directory.find("subs");
    if (subs != directory.end() && subs->is_array())
        for (const Json& row : *subs)
            if (row.is_object()) people.append(meetingPerson(row, "sub"));
    return people;
}

QSet<QString> attendeeKeys(const Json& meeting) {
    QSet<QString> keys;
    if (!meeting.is_object()) return keys;
    const auto attendees = meeting.find("attendees");
    if (attendees == meeting.end() || !attendees->is_array()) return keys;
    for (const Json& attendee : *attendees) {
        if (!attendee.is_object()) continue;
        QString id = meetingText(attendee, "user_id");
        if (id.isEmpty()) id = meetingText(attendee, "client_id");
        if (id.isEmpty()) id = meetingText(attendee, "supplier_id");
        keys.insert(meetingText(attendee, "kind") + u':' + id);
    }
    return keys;
}

Json attendeesBody(const QList<MeetingPerson>& people, const QSet<QString>& checked) {
    Json list = Json::array();
    for (const MeetingPerson& person : people) {
        if (!checked.contains(person.key())) continue;
        Json row = {{"kind", person.kind.toStdString()}, {"lang", person.language.toStdString()}};
        if (person.userId) row["user_id"] = *person.userId;
        if (person.clientId) row["client_id"] = person.clientId->toStdString();
        if (person.supplierId) row["supplier_id"] = person.supplierId->toStdString();
        list.push_back(row);
    }
    return list;
}

QStringList pdfLanguages(const QList<MeetingPerson>& people, const QSet<QString>& checked,
                         const QString& interfaceLanguage) {
    QStringList languages;
    for (const MeetingPerson& person : people)
        if (checked.contains(person.key()) && !person.language.isEmpty() &&
            !languages.contains(person.language))
            languages.append(person.language);
    if (languages.isEmpty())
        languages.append(interfaceLanguage == u"es" || interfaceLanguage == u"pt" ? interfaceLanguage
                                                                                  : QStringLiteral("en"));
    return languages;
}

}  // namespace meeting_people
}  // namespace hm
