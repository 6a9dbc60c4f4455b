// The company's saved PDF templates ("/companies/:id/document-templates?doc_type=quote|invoice") and the
// files that documents embed ("/demo-files/<name>": the company logo of the PDF settings, job photos),
// kept in <seed>/areas/documents.json with the files as base64. The files answer without a sign-in.
#include <QJsonArray>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {

void addDocumentsArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("documents"));
    const QJsonArray templates = seed.value("templates").toArray();
    const QJsonObject files = seed.value("files").toObject();

    routes.get("/companies/:company/document-templates",
               [templates](const auto& request, const QJsonObject& user) {
                   if (request.params.value("company") != user.value("company_id").toVariant().toString())
                       return test::Answer::error(403, QStringLiteral("This action is unauthorized."));
                   QString docType;
                   for (const auto& [key, value] : request.query)
                       if (key == QStringLiteral("doc_type")) docType = value;
                   QJsonArray kept;
                   for (const QJsonValue& entry : templates)
                       if (docType.isEmpty() || entry.toObject().value("doc_type").toString() == docType)
                           kept.append(entry);
                   return dataAnswer(kept);
               });
    routes.publicGet("/demo-files/:name", [files](const auto& request) {
        const QString name = request.params.value("name");
        if (!files.contains(name)) return test::Answer::error(404, QStringLiteral("File not found."));
        const QByteArray bytes = QByteArray::fromBase64(files.value(name).toString().toLatin1());
        const QByteArray type = name.endsWith(QStringLiteral(".png")) ? "image/png" : "image/jpeg";
        return test::Answer::text(bytes, type);
    });
}

}  // namespace hm::demo
