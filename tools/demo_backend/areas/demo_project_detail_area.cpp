// The job page's endpoints beyond the plain collections: the job's details bundle and summary with the
// requirements of its next stage (worked out from its quotes, activities and invoices, with the overrides
// made during the run), the stage-requirement overrides, notes added to the job, the job header sheet as a
// small PDF, the job's accounting estimates, its install sign-offs and activity photos, its audit log and the
// contract templates.
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <memory>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

struct ProjectDetailMemory {
    QMap<QString, QMap<QString, QString>> overrides;  // job id -> requirement key -> mode
    QMap<QString, QJsonArray> notes;                  // job id -> added timeline entries
};

QJsonArray detailRecordsOf(const DemoCollections& collections, const QString& name,
                           const QString& projectId) {
    QJsonArray kept;
    for (const QJsonValue& value : collections.records(name))
        if (value.toObject().value("project_id").toVariant().toString() == projectId) kept.append(value);
    return kept;
}

QJsonArray detailSeedFor(const QJsonObject& seed, const QString& key, const QString& projectId) {
    QJsonArray kept;
    for (const QJsonValue& value : seed.value(key).toArray())
        if (value.toObject().value("project_id").toVariant().toString() == projectId) kept.append(value);
    return kept;
}

// The seed names its photos by path ("/api/v1/demo-files/..."); picture views fetch whole addresses, so each
// becomes one on this server, as the client reached it, whatever port the demo runs on.
QJsonArray detailPhotosServedHere(const QJsonArray& groups, const test::RecordedRequest& request) {
    const QString host = QString::fromLatin1(request.header("Host"));
    static const QRegularExpression plainHost(
        QStringLiteral("^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|^\\[[0-9a-fA-F:]+\\](:[0-9]{1,5})?$"));
    if (!plainHost.match(host).hasMatch()) return groups;
    const auto served = [&host](const QJsonValue& value) -> QJsonValue {
        const QString path = value.toString();
        return path.startsWith(u'/') ? QJsonValue(QStringLiteral("http://") + host + path) : value;
    };
    QJsonArray result;
    for (const QJsonValue& groupValue : groups) {
        QJsonObject group = groupValue.toObject();
        QJsonArray photos;
        for (const QJsonValue& photoValue : group.value("photos").toArray()) {
            QJsonObject photo = photoValue.toObject();
            photo.insert("url", served(photo.value("url")));
            photo.insert("thumbnail_url", served(photo.value("thumbnail_url")));
            photos.append(photo);
        }
        group.insert("photos", photos);
        result.append(group);
    }
    return result;
}

// The stage after the job's own, by the board's order; empty for a final or cancelled stage.
QJsonObject detailNextStage(const DemoCollections& collections, const QJsonObject& project) {
    const QString currentId = project.value("kanban_stage_id").toVariant().toString();
    int currentOrder = -1;
    for (const QJsonValue& value : collections.records("kanban-stages")) {
        const QJsonObject stage = value.toObject();
        if (stage.value("id").toVariant().toString() == currentId) {
            if (stage.value("is_final").toBool() || stage.value("is_cancelled").toBool()) return {};
            currentOrder = stage.value("sort_order").toInt();
        }
    }
    QJsonObject next;
    for (const QJsonValue& value : collections.records("kanban-stages")) {
        const QJsonObject stage = value.toObject();
        if (stage.value("is_cancelled").toBool() || !stage.value("is_active").toBool(true)) continue;
        const int order = stage.value("sort_order").toInt();
        if (order > currentOrder && (next.isEmpty() || order < next.value("sort_order").toInt()))
            next = stage;
    }
    return next;
}

QJsonArray detailStageWarnings(const DemoCollections& collections, const QJsonObject& seed,
                               const ProjectDetailMemory& memory, const QJsonObject& project) {
    const QString id = project.value("id").toVariant().toString();
    const QJsonObject next = detailNextStage(collections, project);
    if (next.isEmpty()) return {};
    const QJsonArray quotes = detailRecordsOf(collections, "quotes", id);
    bool depositPaid = false;
    for (const QJsonValue& value : quotes) {
        const QJsonObject quote = value.toObject();
        if (quote.value("status").toString() == u"accepted" && quote.value("deposit_paid").toBool())
            depositPaid = true;
    }
    const QMap<QString, bool> met = {
        {"has_quote", !quotes.isEmpty()},
        {"deposit_paid", depositPaid},
        {"has_schedule", !detailRecordsOf(collections, "activities", id).isEmpty()},
        {"has_invoice", !detailRecordsOf(collections, "invoices", id).isEmpty()}};
    const QJsonObject actions = seed.value("requirement_actions").toObject();
    const QJsonObject labels = seed.value("requirement_labels").toObject();
    QJsonArray warnings;
    for (const QJsonValue& value :
         seed.value("stage_requirements").toObject().value(next.value("slug").toString()).toArray()) {
        const QString type = value.toString();
        QJsonObject warning{{"type", type},
                            {"label", labels.value(type).toString(type)},
                            {"met", met.value(type, false)},
                            {"action", actions.value(type)},
                            {"stage_name", next.value("name")},
                            {"req_key", type},
                            {"skipped", false},
                            {"skip_mode", QJsonValue()},
                            {"skip_reason", QJsonValue()}};
        const QString mode = memory.overrides.value(id).value(type);
        if (!mode.isEmpty() && !warning.value("met").toBool()) {
            warning.insert("met", true);
            warning.insert("skipped", true);
            warning.insert("skip_mode", mode);
        }
        warnings.append(warning);
    }
    return warnings;
}

QJsonObject detailSummary(const DemoCollections& collections, const QJsonObject& seed,
                          const ProjectDetailMemory& memory, const QJsonObject& project) {
    const QString id = project.value("id").toVariant().toString();
    const QJsonArray quotes = detailRecordsOf(collections, "quotes", id);
    const QJsonArray invoices = detailRecordsOf(collections, "invoices", id);
    const QJsonArray payments = detailRecordsOf(collections, "payments", id);
    double quotesTotal = 0, invoicesTotal = 0, invoicesPaid = 0, paymentsTotal = 0;
    for (const QJsonValue& quote : quotes) quotesTotal += quote.toObject().value("total").toDouble();
    for (const QJsonValue& invoice : invoices) {
        invoicesTotal += invoice.toObject().value("total").toDouble();
        invoicesPaid += invoice.toObject().value("amount_paid").toDouble();
    }
    for (const QJsonValue& payment : payments) paymentsTotal += payment.toObject().value("amount").toDouble();
    return QJsonObject{{"quotes_count", quotes.size()},
                       {"orders_count", detailRecordsOf(collections, "orders", id).size()},
                       {"invoices_count", invoices.size()},
                       {"contracts_count", detailRecordsOf(collections, "contracts", id).size()},
                       {"files_count", detailRecordsOf(collections, "files", id).size()},
                       {"scheduled_activities_count", detailRecordsOf(collections, "activities", id).size()},
                       {"quotes_total", quotesTotal},
                       {"invoices_total", invoicesTotal},
                       {"invoices_paid", invoicesPaid},
                       {"payments_total", paymentsTotal},
                       {"stage_warnings", detailStageWarnings(collections, seed, memory, project)}};
}

// A one-page PDF naming the job, written by hand so the demo needs no PDF library.
QByteArray detailJobHeaderPdf(const QJsonObject& project) {
    auto escape = [](QString text) {
        text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        QByteArray latin;
        for (QChar ch : text) latin += ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '?';
        return latin;
    };
    const QJsonObject client = project.value("client").toObject();
    QByteArray content = "BT /F1 20 Tf 56 780 Td (Job header) Tj ET\n";
    const QList<QPair<QByteArray, QString>> lines = {
        {"Job", project.value("title").toString()},
        {"Code", project.value("code").toString()},
        {"Client", client.value("name").toString()},
        {"Phone", client.value("phone").toString()},
        {"Address", project.value("formatted_address").toString()}};
    int y = 740;
    for (const auto& [label, value] : lines) {
        content +=
            "BT /F1 12 Tf 56 " + QByteArray::number(y) + " Td (" + label + ": " + escape(value) + ") Tj ET\n";
        y -= 22;
    }
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

void addProjectDetailArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("project_detail"));
    auto memory = std::make_shared<ProjectDetailMemory>();
    DemoCollections& collections = routes.collections();

    routes.get(
        "/projects/:id/details-bundle", [&collections, seed, memory](const auto& request, const auto&) {
            const QString id = request.params.value("id");
            const QJsonObject project = collections.find("projects", id);
            if (project.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found."));
            QJsonArray activities = memory->notes.value(id);
            for (const QJsonValue& entry : detailSeedFor(seed, "timeline", id)) activities.append(entry);
            return dataAnswer(QJsonObject{{"project", project},
                                          {"summary", detailSummary(collections, seed, *memory, project)},
                                          {"activities", activities},
                                          {"quotes", detailRecordsOf(collections, "quotes", id)},
                                          {"drawings", QJsonArray()}});
        });
    routes.get("/projects/:id/summary", [&collections, seed, memory](const auto& request, const auto&) {
        const QJsonObject project = collections.find("projects", request.params.value("id"));
        if (project.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found."));
        return dataAnswer(detailSummary(collections, seed, *memory, project));
    });
    routes.put("/projects/:id/stage-requirements/skip",
               [&collections, seed, memory](const auto& request, const auto&) {
                   const QString id = request.params.value("id");
                   const QJsonObject project = collections.find("projects", id);
                   if (project.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found."));
                   const QJsonObject body = QJsonDocument::fromJson(request.body).object();
                   const QString key = body.value("req_key").toString();
                   if (key.isEmpty())
                       return test::Answer::error(422, QStringLiteral("The req key field is required."));
                   const QJsonValue mode = body.value("mode");
                   if (mode.isString() && !mode.toString().isEmpty())
                       memory->overrides[id].insert(key, mode.toString());
                   else
                       memory->overrides[id].remove(key);
                   return dataAnswer(QJsonObject{
                       {"stage_warnings", detailStageWarnings(collections, seed, *memory, project)}});
               });
    routes.post("/projects/:id/notes", [&collections, memory](const auto& request, const auto& user) {
        const QString id = request.params.value("id");
        if (collections.find("projects", id).isEmpty())
            return test::Answer::error(404, QStringLiteral("Job not found."));
        const QString note = QJsonDocument::fromJson(request.body).object().value("note").toString();
        if (note.trimmed().isEmpty())
            return test::Answer::error(422, QStringLiteral("The note field is required."));
        const QJsonObject entry{
            {"id", QStringLiteral("note-") + QString::number(memory->notes.value(id).size() + 1)},
            {"project_id", id},
            {"user_id", user.value("id")},
            {"type", "note"},
            {"title", note},
            {"description", note},
            {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
        memory->notes[id].prepend(entry);
        return dataAnswer(entry, 201);
    });
    routes.get("/projects/:id/job-header-pdf", [&collections](const auto& request, const auto&) {
        const QJsonObject project = collections.find("projects", request.params.value("id"));
        if (project.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found."));
        return test::Answer::text(detailJobHeaderPdf(project), "application/pdf");
    });
    routes.get("/projects/:id/activity-photos", [seed](const auto& request, const auto&) {
        return dataAnswer(detailPhotosServedHere(
            detailSeedFor(seed, "activity_photos", request.params.value("id")), request));
    });
    routes.get("/projects/:id/estimates", [&collections](const auto& request, const auto&) {
        return dataAnswer(detailRecordsOf(collections, "project-estimates", request.params.value("id")));
    });
    routes.get("/projects/:id/audit-logs", [seed](const auto& request, const auto&) {
        return dataAnswer(detailSeedFor(seed, "audit_logs", request.params.value("id")));
    });
    routes.get("/install-sign-offs", [seed](const auto& request, const auto&) {
        const QString projectId = request.queryValue(QStringLiteral("project_id"));
        const QJsonArray kept = projectId.isNull() ? seed.value("install_sign_offs").toArray()
                                                   : detailSeedFor(seed, "install_sign_offs", projectId);
        return test::Answer::json(QJsonObject{
            {"data", kept},
            {"meta",
             QJsonObject{{"current_page", 1}, {"last_page", 1}, {"per_page", 50}, {"total", kept.size()}}}});
    });
    routes.get("/kanban-stages/contract-templates", [seed](const auto&, const auto&) {
        return dataAnswer(seed.value("contract_templates").toArray());
    });
}

}  // namespace hm::demo
