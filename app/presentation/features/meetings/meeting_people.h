#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "data/json/json_fwd.h"

namespace hm {

// One person of a job's directory who may attend a meeting or own an action item.
struct MeetingPerson {
    QString kind;  // "crew", "client" or "sub"
    QString name;
    QString language;  // "en" when the directory gives none
    std::optional<qint64> userId;
    std::optional<QString> clientId;
    std::optional<QString> supplierId;

    // "crew:12", "client:c4", "sub:s9".
    QString key() const;
};

namespace meeting_people {
// The crew, then the client, then the subs of the directory's "data" object.
QList<MeetingPerson> fromDirectory(const Json& directory);
// The keys of a meeting's "attendees".
QSet<QString> attendeeKeys(const Json& meeting);
// The checked people in directory order; someone no longer in the directory is left out.
Json attendeesBody(const QList<MeetingPerson>& people, const QSet<QString>& checked);
// The distinct languages of the checked people in directory order, or the interface's own.
QStringList pdfLanguages(const QList<MeetingPerson>& people, const QSet<QString>& checked,
                         const QString& interfaceLanguage);
}  // namespace meeting_people

}  // namespace hm
