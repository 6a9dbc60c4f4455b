#include "data/models/company_color.h"

#include "data/json/json.h"

namespace hm::company_colors {

namespace {

constexpr const char* kPortalColorKeys[] = {"primary_color", "accent_color", "background_color"};

std::optional<QString> textAt(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

JsonValue portalBody(Json inner) {
    Json body = Json::object();
    body["portal_settings"] = std::move(inner);
    return JsonValue(std::move(body));
}

}  // namespace

QList<CompanyColor> fromPortalSettings(const std::optional<JsonValue>& portalSettings) {
    QList<CompanyColor> colors;
    if (!portalSettings || !portalSettings->get().is_object()) return colors;
    const auto list = portalSettings->get().find("brand_colors");
    if (list == portalSettings->get().end() || !list->is_array()) return colors;
    for (const Json& entry : *list) {
        const auto hex = textAt(entry, "hex");
        if (!hex || hex->isEmpty()) continue;
        colors << CompanyColor{*hex, textAt(entry, "label").value_or(QString())};
    }
    return colors;
}

JsonValue brandColorsBody(const QList<CompanyColor>& colors) {
    Json list = Json::array();
    for (const CompanyColor& color : colors) {
        Json entry = Json::object();
        entry["label"] = color.label.toStdString();
        entry["hex"] = color.hex.toStdString();
        list.push_back(std::move(entry));
    }
    Json inner = Json::object();
    inner["brand_colors"] = std::move(list);
    return portalBody(std::move(inner));
}

bool hexEquals(const std::optional<QString>& a, const QString& b) {
    if (!a) return false;
    auto normal = [](QString text) {
        text = text.toUpper();
        const int hash = text.indexOf(u'#');
        if (hash >= 0) text.remove(hash, 1);
        return text;
    };
    return normal(*a) == normal(b);
}

bool inUse(const std::optional<JsonValue>& portalSettings, const QString& hex) {
    if (!portalSettings) return false;
    for (const char* key : kPortalColorKeys)
        if (hexEquals(textAt(portalSettings->get(), key), hex)) return true;
    return false;
}

std::optional<JsonValue> replacementBody(const std::optional<JsonValue>& portalSettings,
                                         const QString& removedHex, const QString& replacementHex) {
    if (!portalSettings) return std::nullopt;
    Json inner = Json::object();
    for (const char* key : kPortalColorKeys)
        if (hexEquals(textAt(portalSettings->get(), key), removedHex))
            inner[key] = replacementHex.toStdString();
    if (inner.empty()) return std::nullopt;
    return portalBody(std::move(inner));
}

}  // namespace hm::company_colors
