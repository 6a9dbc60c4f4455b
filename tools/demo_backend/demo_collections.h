#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include "support/fake_backend_answer.h"
#include "support/fake_backend_request.h"

namespace hm::demo {

// The demo data: one JSON array of records per collection, loaded from <seed>/collections/<name>.json and
// served under "/api/v1/<name>". Changes stay in memory for the run; the seed files are never written.
// A record with "day_offset" N is dated N days from the day the backend starts ("scheduled_date", "date",
// "remind_date" and the day of "started_at" / "completed_at"), so the demo always has today's work.
class DemoCollections {
public:
    // False (with `error` filled) when the folder or a file cannot be read as JSON arrays of objects.
    bool load(const QString& folder, QString* error);

    bool has(const QString& name) const { return records_.contains(name); }
    const QJsonArray records(const QString& name) const { return records_.value(name); }
    QStringList names() const { return records_.keys(); }
    // The record with that id, or an empty object.
    QJsonObject find(const QString& name, const QString& id) const;

    // GET list: "page" (from 1) and "per_page" (default 50) pick the page; "search" keeps records where
    // any text field contains it, ignoring case. Answers {"data": [...], "meta": {...}}.
    // `fixed` narrows the list to records holding those values (a parent's own list: "/clients/7/contacts"
    // is contacts with "client_id" 7).
    test::Answer list(const QString& name, const test::RecordedRequest& request,
                      const QJsonObject& fixed = {}) const;
    test::Answer detail(const QString& name, const QString& id) const;
    // POST: the server sets the next id, "created_at" and "updated_at", and "company_id" = `companyId`
    // when the collection's records carry a company.
    // `fixed` values (a parent's id) replace what the body says.
    test::Answer create(const QString& name, const test::RecordedRequest& request, const QString& companyId,
                        const QJsonObject& fixed = {});
    // PUT / PATCH: the body's keys replace the stored ones; the id and the company never change.
    test::Answer update(const QString& name, const QString& id, const test::RecordedRequest& request);
    test::Answer remove(const QString& name, const QString& id);

private:
    qsizetype indexOf(const QString& name, const QString& id) const;
    QString nextId(const QString& name) const;

    QMap<QString, QJsonArray> records_;
};

}  // namespace hm::demo
