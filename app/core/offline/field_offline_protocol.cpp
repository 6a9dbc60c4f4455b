#include "core/offline/field_offline_protocol.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/network/json_value.h"

namespace hm {
namespace {

const QRegularExpression& filesPattern() {
    static const QRegularExpression pattern(QStringLiteral("^/projects/[^/]+/files$"));
    return pattern;
}
const QRegularExpression& clockPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^/time-entries/(check-in|check-out|start-break|end-break)$"));
    return pattern;
}
const QRegularExpression& punchPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^/projects/[^/]+/punch-items(?:/(?:[0-9a-fA-F-]{36}|local:[0-9a-fA-F-]{36}))?$"));
    return pattern;
}
const QRegularExpression& dailyPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^/projects/[^/]+/daily-logs/\\d{4}-\\d{2}-\\d{2}$"));
    return pattern;
}

std::string str(const QString& text) {
    return text.toStdString();
}

// A text the caller must have given as a text; anything else is a fault of the caller.
QString requiredOperationText(const Json& value, const char* what) {
    if (!value.is_string()) throw std::invalid_argument(std::string(what) + " is not a text");
    return QString::fromStdString(value.get<std::string>());
}

QString textOf(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QString lastSegment(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

Json field(const Json& map, const char* key) {
    return map.is_object() ? map.value(key, Json()) : Json();
}

Json listOf(const Json& value) {
    return value.is_array() ? value : Json::array();
}

void writeOver(Json& target, const Json& entries) {
    if (!entries.is_object()) return;
    for (auto it = entries.begin(); it != entries.end(); ++it) target[it.key()] = it.value();
}

std::optional<double> number(const Json& value) {
    if (value.is_null()) return std::nullopt;
    bool ok = false;
    const double parsed = textOf(value).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(parsed)) return std::nullopt;
    return parsed;
}

qsizetype byteCount(const Json& bytes) {
    if (bytes.is_binary()) return static_cast<qsizetype>(bytes.get_binary().size());
    if (bytes.is_string())
        return QByteArray::fromBase64(QByteArray::fromStdString(bytes.get<std::string>())).size();
    return 0;
}

Json projectDaily(const QString& path, const Json& data, const Json& operation) {
    Json next = data;
    next["date"] = str(lastSegment(path));
    next["exists"] = true;
    const Json status = field(data, "status");
    next["status"] = status.is_null() ? Json("draft") : status;
    Json log = field(data, "log");
    if (!log.is_object()) log = Json::object();
    writeOver(log, field(operation, "body"));
    next["log"] = std::move(log);
    return next;
}

Json projectPunch(const Json& data, const Json& operation) {
    Json items = listOf(field(data, "items"));
    const QString id = lastSegment(textOf(field(operation, "resource")));
    const Json body = field(operation, "body");
    bool found = false;
    for (Json& item : items) {
        if (!item.is_object()) item = Json::object();
        if (item.value("id", Json()) == Json(str(id))) {
            writeOver(item, body);
            found = true;
            break;
        }
    }
    if (!found) {
        Json item = {{"id", str(id)}, {"status", "open"}};
        writeOver(item, body);
        items.push_back(std::move(item));
    }
    Json next = data;
    next["items"] = std::move(items);
    return next;
}

Json projectClock(const Json& data, const Json& operation, const QString& companyId, const QString& userId) {
    const QString action = lastSegment(textOf(field(operation, "path")));
    const Json time = Json(str(requiredOperationText(field(operation, "capturedAt"), "capturedAt")));
    Json entry = field(data, "active_entry");
    if (!entry.is_object()) entry = Json::object();
    if (action == QLatin1String("check-in")) {
        const QString id = requiredOperationText(field(operation, "id"), "id");
        entry = {{"id", str(QStringLiteral("local:") + id)},
                 {"company_id", str(companyId)},
                 {"user_id", str(userId)},
                 {"check_in_at", time}};
        writeOver(entry, field(operation, "body"));
    }
    if (action == QLatin1String("start-break")) {
        entry["status"] = "on_break";
        entry["break_start_at"] = time;
    } else if (action == QLatin1String("check-out")) {
        entry["status"] = "checked_out";
        entry["check_out_at"] = time;
    } else {
        entry["status"] = "checked_in";
        if (action == QLatin1String("end-break")) entry["break_end_at"] = time;
    }
    Json next = data;
    next["is_checked_in"] = action != QLatin1String("check-out");
    next["is_on_break"] = action == QLatin1String("start-break");
    next["active_entry"] = action == QLatin1String("check-out") ? Json() : entry;
    next["offline_entry"] = entry;
    return next;
}

// Adds the new records to a node's "files", replacing records with the same id, and returns how many ids
// are new to the node.
int mergeFiles(Json& node, const Json& files) {
    const Json existing = listOf(field(node, "files"));
    QStringList existingIds;
    for (const Json& record : existing) {
        const Json id = field(record, "id");
        const QString text = textOf(id);
        if (!existingIds.contains(text)) existingIds.append(text);
    }
    QStringList newIds;
    int added = 0;
    for (const Json& record : files) {
        const QString id = textOf(field(record, "id"));
        newIds.append(id);
        if (!existingIds.contains(id)) ++added;
    }
    Json merged = Json::array();
    for (const Json& record : existing)
        if (!newIds.contains(textOf(field(record, "id")))) merged.push_back(record);
    for (const Json& record : files) merged.push_back(record);
    const Json count = field(node, "files_count");
    const int previous = count.is_number() ? count.get<int>() : static_cast<int>(existingIds.size());
    node["files"] = std::move(merged);
    node["files_count"] = previous + added;
    return added;
}

std::optional<int> placeInFolders(Json& folders, const Json& files, const QString& folderId) {
    if (!folders.is_array()) return std::nullopt;
    for (Json& folder : folders) {
        if (!folder.is_object()) continue;
        std::optional<int> added;
        if (textOf(folder.value("id", Json())) == folderId) {
            added = mergeFiles(folder, files);
        } else {
            if (!folder.contains("children")) continue;
            added = placeInFolders(folder["children"], files, folderId);
        }
        if (!added) continue;
        const Json total = folder.value("total_files_count", Json(0));
        folder["total_files_count"] = (total.is_number() ? total.get<int>() : 0) + *added;
        return added;
    }
    return std::nullopt;
}

}  // namespace

bool FieldOfflineProtocol::matchesFiles(const QString& path) {
    return filesPattern().match(path).hasMatch();
}
bool FieldOfflineProtocol::matchesClock(const QString& path) {
    return clockPattern().match(path).hasMatch();
}
bool FieldOfflineProtocol::matchesPunch(const QString& path) {
    return punchPattern().match(path).hasMatch();
}
bool FieldOfflineProtocol::matchesDaily(const QString& path) {
    return dailyPattern().match(path).hasMatch();
}

bool FieldOfflineProtocol::reads(const QString& path) {
    static const QStringList fixed = {
        "/auth/user",  "/auth/settings", "/projects", "/time-entries/status", "/time-entries/nearby-jobs",
        "/cost-codes", "/suppliers"};
    static const QRegularExpression project(
        QStringLiteral("^/projects/[^/]+(?:/details-bundle|/daily-logs)?$"));
    return matchesDaily(path) || matchesPunch(path) || matchesFiles(path) || fixed.contains(path) ||
           project.match(path).hasMatch();
}

bool FieldOfflineProtocol::writes(const QByteArray& method, const QString& path, const Json& body,
                                  const Json& files) {
    if (method == "PUT" && matchesDaily(path)) return true;
    if ((method == "POST" || method == "PUT") && matchesPunch(path)) return true;
    if (method == "POST" && matchesClock(path)) return true;
    if (method == "POST" && matchesFiles(path)) {
        if (!files.is_array() || files.empty()) return false;
        return std::all_of(files.begin(), files.end(), [](const Json& file) {
            return requiredOperationText(field(file, "mime"), "mime").startsWith(QLatin1String("image/"));
        });
    }
    if (method == "POST" && path == QLatin1String("/storage/upload")) {
        const Json folder = field(body, "folder");
        return folder == Json("daily_logs") || folder == Json("punch");
    }
    return false;
}

QString FieldOfflineProtocol::resource(const QString& path, const QString& id) {
    if (matchesClock(path)) return QStringLiteral("/time-entries/status");
    if (path.endsWith(QLatin1String("/punch-items"))) return path + QStringLiteral("/local:") + id;
    if (path == QLatin1String("/storage/upload")) return QStringLiteral("offline-photo:") + id;
    return path;
}

Json FieldOfflineProtocol::normalize(const Json& value) {
    // Our JSON maps always have text keys, so a deep copy is the normalised form.
    return value;
}

Json FieldOfflineProtocol::map(const Json& value) {
    return value.is_object() ? normalize(value) : Json::object();
}

Json FieldOfflineProtocol::project(const QString& path, const Json& cached, const Json& operations,
                                   const QString& companyId, const QString& userId) {
    Json data = map(field(cached, "data"));
    const bool daily = matchesDaily(path);
    const bool punchList = path.endsWith(QLatin1String("/punch-items"));
    for (const Json& operation : listOf(operations)) {
        const QString opPath = textOf(field(operation, "path"));
        if (daily && opPath == path) {
            data = projectDaily(path, data, operation);
        } else if (punchList && (opPath == path || opPath.startsWith(path + QLatin1Char('/')))) {
            data = projectPunch(data, operation);
        } else if (path == QLatin1String("/time-entries/status") && matchesClock(opPath)) {
            data = projectClock(data, operation, companyId, userId);
        } else if (matchesFiles(path) && opPath == path) {
            const Json folder = field(field(operation, "body"), "folder_id");
            const std::optional<QString> folderId =
                folder.is_null() ? std::nullopt : std::optional<QString>(textOf(folder));
            data = placeFiles(data, capturedFiles(operation), folderId);
        }
    }
    if (daily && !data.contains("date"))
        data = {{"date", str(lastSegment(path))},
                {"exists", false},
                {"status", "draft"},
                {"log", Json::object()}};
    Json result = map(cached);
    result["success"] = true;
    result["data"] = std::move(data);
    return result;
}

Json FieldOfflineProtocol::placeFiles(const Json& data, const Json& files,
                                      const std::optional<QString>& folderId) {
    Json copy = map(data);
    const Json records = listOf(files);
    std::optional<int> added;
    if (folderId && copy.contains("folders")) added = placeInFolders(copy["folders"], records, *folderId);
    if (!added) added = mergeFiles(copy, records);
    const Json total = copy.value("total_files", Json(0));
    copy["total_files"] = (total.is_number() ? total.get<int>() : 0) + *added;
    return copy;
}

Json FieldOfflineProtocol::capturedFiles(const Json& operation) {
    const QString id = requiredOperationText(field(operation, "id"), "id");
    const Json body = field(operation, "body");
    Json records = Json::array();
    int index = 0;
    for (const Json& file : listOf(field(operation, "files"))) {
        const QString suffix = id + QLatin1Char(':') + QString::number(index++);
        const Json name = field(file, "name");
        Json record = {{"id", str(QStringLiteral("local:") + suffix)},
                       {"name", name},
                       {"original_name", name},
                       {"url", str(QStringLiteral("offline-photo:") + suffix)},
                       {"mime_type", field(file, "mime")},
                       {"size", byteCount(field(file, "bytes"))},
                       {"is_image", true},
                       {"is_previewable", true},
                       {"file_type", "image"}};
        writeOver(record, body);
        records.push_back(std::move(record));
    }
    return records;
}

Json FieldOfflineProtocol::nearby(const Json& cached, const Json& query) {
    constexpr double kRadians = 0.017453292519943295;
    constexpr double kEarthDiameter = 12742000.0;
    constexpr double kNoDistance = 1073741824.0;
    const auto latitude = number(field(query, "latitude"));
    const auto longitude = number(field(query, "longitude"));
    const auto accuracy = number(field(query, "accuracy"));
    std::vector<std::pair<double, Json>> jobs;
    for (const Json& element : listOf(field(cached, "data"))) {
        Json job = map(element);
        const auto jobLatitude = number(field(job, "latitude"));
        const auto jobLongitude = number(field(job, "longitude"));
        const double radius = number(field(job, "radius_m")).value_or(150.0);
        std::optional<double> distance;
        if (latitude && longitude && jobLatitude && jobLongitude) {
            const double phi1 = *latitude * kRadians;
            const double phi2 = *jobLatitude * kRadians;
            const double dPhi = phi2 - phi1;
            const double dLambda = (*jobLongitude - *longitude) * kRadians;
            const double a = std::pow(std::sin(dPhi / 2), 2) +
                             std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
            distance = std::round(std::atan2(std::sqrt(a), std::sqrt(1 - a)) * kEarthDiameter);
        }
        job["distance_m"] = distance ? Json(static_cast<long long>(*distance)) : Json();
        job["accuracy_m"] = accuracy ? Json(static_cast<long long>(std::round(*accuracy))) : Json();
        job["inside"] =
            distance ? Json(*distance - std::min(accuracy.value_or(0.0), radius) <= radius) : Json();
        jobs.emplace_back(distance.value_or(kNoDistance), std::move(job));
    }
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Json list = Json::array();
    for (auto& [distance, job] : jobs) list.push_back(std::move(job));
    Json result = map(cached);
    result["data"] = std::move(list);
    return result;
}

}  // namespace hm
