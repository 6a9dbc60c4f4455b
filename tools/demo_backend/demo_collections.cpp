#include "demo_collections.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "support/fake_backend_multipart.h"

namespace hm::demo {
namespace {

constexpr int kDefaultPerPage = 50;

QString idText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return QString::number(value.toInteger());
    return {};
}

QString nowText() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// A positive whole number from the query, or the fallback for anything else ("abc", "0", "-3", "2.5").
int positiveInt(const test::RecordedRequest& request, const QString& key, int fallback) {
    bool ok = false;
    const int value = request.queryValue(key).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// A query key naming a related record ("account_id=7") keeps the records that carry that id; other keys
// (filters the demo does not know) are ignored.
bool matchesIds(const QJsonObject& record, const test::RecordedRequest& request) {
    for (const auto& [key, value] : request.query) {
        if (!key.endsWith(QLatin1String("_id")) || value.isEmpty() || !record.contains(key)) continue;
        if (idText(record.value(key)) != value) return false;
    }
    return true;
}

bool matchesFixed(const QJsonObject& record, const QJsonObject& fixed) {
    for (auto it = fixed.begin(); it != fixed.end(); ++it) {
        if (idText(record.value(it.key())) != idText(it.value())) return false;
    }
    return true;
}

// Moves a record's dates to its "day_offset" from today, keeping the times of day.
QJsonObject datedFromToday(QJsonObject record) {
    const QJsonValue offset = record.value("day_offset");
    if (!offset.isDouble()) return record;
    const QString day = QDate::currentDate().addDays(offset.toInteger()).toString(Qt::ISODate);
    if (record.contains("scheduled_date")) record.insert("scheduled_date", day + "T00:00:00.000000Z");
    if (record.contains("date")) record.insert("date", day);
    if (record.contains("start_date")) {
        // A span keeps its length: the end moves with the start.
        const QDate start = QDate::fromString(record.value("start_date").toString(), Qt::ISODate);
        const QDate end = QDate::fromString(record.value("end_date").toString(), Qt::ISODate);
        const QDate first = QDate::fromString(day, Qt::ISODate);
        record.insert("start_date", day);
        if (start.isValid() && end.isValid())
            record.insert("end_date", first.addDays(start.daysTo(end)).toString(Qt::ISODate));
    }
    if (record.contains("remind_date")) record.insert("remind_date", day);
    for (const char* key : {"started_at", "completed_at", "clock_in", "clock_out", "check_in_at",
                            "check_out_at", "break_start_at", "break_end_at"}) {
        const QString text = record.value(key).toString();
        if (text.size() > 10) record.insert(key, day + text.mid(10));
    }
    // A visit the schedule carried forward remembers the day it was first due.
    const QJsonValue rolled = record.value("rolled_from_day_offset");
    if (rolled.isDouble())
        record.insert(
            "rolled_from_date",
            QDate::currentDate().addDays(rolled.toInteger()).toString(Qt::ISODate) + "T00:00:00.000000Z");
    return record;
}

bool matchesSearch(const QJsonObject& record, const QString& search) {
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it.value().isString() && it.value().toString().contains(search, Qt::CaseInsensitive)) return true;
    }
    return false;
}

test::Answer notFound() {
    return test::Answer::error(404, QStringLiteral("Not found"));
}

test::Answer invalidBody() {
    return test::Answer::json(
        QJsonObject{{"message", "The request body must be a JSON object."},
                    {"errors", QJsonObject{{"body", QJsonArray{"The request body must be a JSON object."}}}}},
        422);
}

// The app sends some records as form fields (a job with its files); the plain fields become the record,
// "name[]" fields a list, an empty field null and a field holding a JSON list or object that value (as the
// real backend reads such forms); files are not kept.
QJsonValue formValue(const QString& text) {
    if (text.isEmpty()) return QJsonValue(QJsonValue::Null);
    if (text.startsWith(u'[') || text.startsWith(u'{')) {
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        if (document.isArray()) return document.array();
        if (document.isObject()) return document.object();
    }
    return text;
}

QJsonObject formFields(const QList<test::MultipartPart>& parts) {
    QJsonObject fields;
    for (const test::MultipartPart& part : parts) {
        if (!part.filename.isEmpty()) continue;
        const QString value = QString::fromUtf8(part.data);
        if (part.name.endsWith(QLatin1String("[]"))) {
            const QString key = part.name.chopped(2);
            QJsonArray list = fields.value(key).toArray();
            list.append(value);
            fields.insert(key, list);
        } else {
            fields.insert(part.name, formValue(value));
        }
    }
    return fields;
}

bool readBody(const test::RecordedRequest& request, QJsonObject* body) {
    const QList<test::MultipartPart> parts = test::parseMultipart(request);
    if (!parts.isEmpty()) {
        *body = formFields(parts);
        return true;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    *body = document.object();
    return true;
}

}  // namespace

bool DemoCollections::load(const QString& folder, QString* error) {
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        *error = QStringLiteral("no collection files in %1").arg(dir.absolutePath());
        return false;
    }
    for (const QFileInfo& info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(info.absoluteFilePath());
            return false;
        }
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
            *error =
                QStringLiteral("%1 is not a JSON array: %2").arg(info.fileName(), parseError.errorString());
            return false;
        }
        QJsonArray records;
        for (const QJsonValue& record : document.array()) {
            if (!record.isObject() || idText(record.toObject().value("id")).isEmpty()) {
                *error = QStringLiteral("%1 holds a record without an id").arg(info.fileName());
                return false;
            }
            records.append(datedFromToday(record.toObject()));
        }
        records_.insert(info.completeBaseName(), records);
    }
    return true;
}

qsizetype DemoCollections::indexOf(const QString& name, const QString& id) const {
    const QJsonArray& records = records_[name];
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (idText(records.at(i).toObject().value("id")) == id) return i;
    }
    return -1;
}

QJsonObject DemoCollections::find(const QString& name, const QString& id) const {
    const qsizetype index = indexOf(name, id);
    return index < 0 ? QJsonObject() : records_[name].at(index).toObject();
}

QString DemoCollections::nextId(const QString& name) const {
    qint64 highest = 0;
    for (const QJsonValue& record : records_[name])
        highest = qMax(highest, idText(record.toObject().value("id")).toLongLong());
    return QString::number(highest + 1);
}

test::Answer DemoCollections::list(const QString& name, const test::RecordedRequest& request,
                                   const QJsonObject& fixed) const {
    const int page = positiveInt(request, QStringLiteral("page"), 1);
    const int perPage = positiveInt(request, QStringLiteral("per_page"), kDefaultPerPage);
    const QString search = request.queryValue(QStringLiteral("search")).trimmed();
    QJsonArray matching;
    for (const QJsonValue& record : records_[name]) {
        const QJsonObject object = record.toObject();
        if (!matchesIds(object, request) || !matchesFixed(object, fixed)) continue;
        if (search.isEmpty() || matchesSearch(object, search)) matching.append(record);
    }
    const qint64 total = matching.size();
    const qint64 lastPage = qMax<qint64>(1, (total + perPage - 1) / perPage);
    QJsonArray data;
    const qint64 first = qint64(page - 1) * perPage;
    for (qint64 i = first; i < total && i < first + perPage; ++i) data.append(matching.at(i));
    const QJsonObject meta{
        {"current_page", page}, {"last_page", lastPage}, {"per_page", perPage}, {"total", total}};
    return test::Answer::json(QJsonObject{{"data", data}, {"meta", meta}});
}

test::Answer DemoCollections::detail(const QString& name, const QString& id) const {
    const qsizetype index = indexOf(name, id);
    if (index < 0) return notFound();
    return test::Answer::json(QJsonObject{{"data", records_[name].at(index)}});
}

test::Answer DemoCollections::create(const QString& name, const test::RecordedRequest& request,
                                     const QString& companyId, const QJsonObject& fixed) {
    QJsonObject record;
    if (!readBody(request, &record)) return invalidBody();
    for (auto it = fixed.begin(); it != fixed.end(); ++it) record.insert(it.key(), it.value());
    QJsonArray& records = records_[name];
    const bool scoped = !records.isEmpty() && records.first().toObject().contains("company_id");
    // Records belong to the signed-in user's company whatever the body says.
    if (scoped) record.insert("company_id", companyId);
    record.insert("id", nextId(name));
    const QString now = nowText();
    record.insert("created_at", now);
    record.insert("updated_at", now);
    records.append(record);
    return test::Answer::json(QJsonObject{{"data", record}}, 201);
}

test::Answer DemoCollections::update(const QString& name, const QString& id,
                                     const test::RecordedRequest& request) {
    const qsizetype index = indexOf(name, id);
    if (index < 0) return notFound();
    QJsonObject changes;
    if (!readBody(request, &changes)) return invalidBody();
    QJsonArray& records = records_[name];
    QJsonObject record = records.at(index).toObject();
    const QJsonValue storedId = record.value("id");
    const QJsonValue storedCompany = record.value("company_id");
    for (auto it = changes.begin(); it != changes.end(); ++it) record.insert(it.key(), it.value());
    record.insert("id", storedId);
    if (!storedCompany.isUndefined()) record.insert("company_id", storedCompany);
    record.insert("updated_at", nowText());
    records.replace(index, record);
    return test::Answer::json(QJsonObject{{"data", record}});
}

test::Answer DemoCollections::remove(const QString& name, const QString& id) {
    const qsizetype index = indexOf(name, id);
    if (index < 0) return notFound();
    records_[name].removeAt(index);
    return test::Answer::json(QJsonObject{{"success", true}, {"message", "Deleted"}});
}

}  // namespace hm::demo
