// The quote editor's endpoints beyond the quotes collection: the company's quote templates (a save under a
// name already in use replaces that template), the catalog items a line can be filled from, and the
// estimating agent's draft, which answers the seed's canned lines.
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"
#include "support/fake_backend_multipart.h"

namespace hm::demo {
namespace {

bool catalogItemMatches(const QJsonObject& item, const QString& query) {
    if (query.isEmpty()) return true;
    for (const char* key : {"name", "trade", "sku"}) {
        if (item.value(QLatin1String(key)).toString().contains(query, Qt::CaseInsensitive)) return true;
    }
    return false;
}

// The scope of a draft request, sent as JSON or as a multipart form with photos.
QString draftScopeOf(const test::RecordedRequest& request) {
    if (request.header("Content-Type").startsWith("multipart/form-data")) {
        for (const test::MultipartPart& part : test::parseMultipart(request)) {
            if (part.name == u"scope") return QString::fromUtf8(part.data);
        }
        return QString();
    }
    return request.jsonObject().value("scope").toString();
}

}  // namespace

void addQuotesArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("quotes"));
    auto templates = std::make_shared<QJsonArray>(seed.value("quote_templates").toArray());
    auto nextTemplateId = std::make_shared<int>(templates->size() + 1);
    routes.get("/quote-templates", [templates](const auto&, const auto&) { return dataAnswer(*templates); });
    routes.post("/quote-templates", [templates, nextTemplateId](const auto& request, const auto&) {
        const QJsonObject body = request.jsonObject();
        const QString name = body.value("name").toString().trimmed();
        if (name.isEmpty()) return test::Answer::error(422, QStringLiteral("The template needs a name."));
        QJsonObject saved{{"name", name}, {"items", body.value("items").toArray()}};
        for (qsizetype index = 0; index < templates->size(); ++index) {
            const QJsonObject existing = templates->at(index).toObject();
            if (existing.value("name").toString().compare(name, Qt::CaseInsensitive) != 0) continue;
            saved.insert("id", existing.value("id"));
            templates->replace(index, saved);
            return dataAnswer(saved);
        }
        saved.insert("id", QStringLiteral("tpl-%1").arg((*nextTemplateId)++));
        templates->append(saved);
        return dataAnswer(saved, 201);
    });
    routes.on("DELETE", "/quote-templates/:id", [templates](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        for (qsizetype index = 0; index < templates->size(); ++index) {
            if (templates->at(index).toObject().value("id").toVariant().toString() != id) continue;
            templates->removeAt(index);
            return dataAnswer(QJsonObject{{"deleted", true}});
        }
        return test::Answer::error(404, QStringLiteral("Template not found."));
    });

    const QJsonArray catalog = seed.value("catalog_items").toArray();
    routes.get("/catalog/items", [catalog](const auto& request, const auto&) {
        const QString query = request.queryValue(QStringLiteral("q")).trimmed();
        const bool inactiveToo = request.queryValue(QStringLiteral("include_inactive")) == u"1";
        QJsonArray matching;
        for (const QJsonValue& value : catalog) {
            const QJsonObject item = value.toObject();
            if (!inactiveToo && !item.value("is_active").toBool(true)) continue;
            if (catalogItemMatches(item, query)) matching.append(item);
        }
        return dataAnswer(matching);
    });

    const QJsonArray draftLines = seed.value("ai_draft_lines").toArray();
    routes.post("/quotes/ai-draft", [draftLines](const auto& request, const auto&) {
        if (draftScopeOf(request).trimmed().size() < 3) {
            return test::Answer::error(422, QStringLiteral("Describe the work to draft."));
        }
        return dataAnswer(QJsonObject{{"lines", draftLines}});
    });
}

}  // namespace hm::demo
