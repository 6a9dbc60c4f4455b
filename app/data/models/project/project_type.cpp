#include "data/models/project/project_type.h"

#include <QHash>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ProjectType ProjectType::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectType t;
    t.id = r.text("id");
    t.companyId = r.optText("company_id");
    t.name = r.text("name");
    t.icon = r.optText("icon");
    t.color = r.optText("color");
    t.isSystem = r.flag("is_system", false);
    t.sortOrder = r.truncIntOr("sort_order", 0);
    t.createdAt = r.optDate("created_at");
    return t;
}

Json ProjectType::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("name", name)
        .put("icon", icon)
        .put("color", color)
        .put("is_system", isSystem)
        .put("sort_order", sortOrder)
        .put("created_at", createdAt)
        .take();
}

namespace {

QString outlined(const char* name) {
    return QLatin1String(name) + QStringLiteral("_outlined");
}

const std::vector<std::pair<QString, QString>>& iconKeyTable() {
    static const std::vector<std::pair<QString, QString>> table = [] {
        std::vector<std::pair<QString, QString>> t;
        for (const char* key :
             {"category", "kitchen", "bathtub", "fireplace", "local_bar", "grid_on", "square_foot"})
            t.emplace_back(QLatin1String(key), outlined(key));
        t.emplace_back(QStringLiteral("laundry"), outlined("local_laundry_service"));
        for (const char* key : {"desk",        "outdoor_grill", "storefront", "shower",
                                "stairs",      "hot_tub",       "wash",       "window",
                                "view_column", "grid_4x4",      "build",      "home",
                                "store",       "chair",         "bed",        "table_restaurant",
                                "dining",      "meeting_room",  "living",     "garage",
                                "pool",        "spa",           "deck",       "balcony",
                                "roofing",     "fence"})
            t.emplace_back(QLatin1String(key), outlined(key));
        return t;
    }();
    return table;
}

QString iconForTypeName(const QString& lowerName) {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const std::pair<const char*, const char*> rows[] = {
            {"kitchen", "kitchen"},
            {"kitchen_remodel", "kitchen"},
            {"bathroom_remodel", "bathtub"},
            {"addition", "add_home"},
            {"whole_home_remodel", "home_work"},
            {"new_home", "house"},
            {"basement_finish", "foundation"},
            {"deck_outdoor", "deck"},
            {"roofing", "roofing"},
            {"siding_exterior", "home"},
            {"flooring", "layers"},
            {"painting", "format_paint"},
            {"tenant_improvement", "apartment"},
            {"service_repair", "build"},
            {"island", "kitchen"},
            {"backsplash", "grid_on"},
            {"full highsplash", "grid_4x4"},
            {"full backsplash", "grid_4x4"},
            {"bar", "local_bar"},
            {"bathroom", "bathtub"},
            {"fireplace", "fireplace"},
            {"floor", "square_foot"},
            {"laundry", "local_laundry_service"},
            {"office", "desk"},
            {"outdoor kitchen", "outdoor_grill"},
            {"reception", "storefront"},
            {"shower", "shower"},
            {"staircase", "stairs"},
            {"tub surround", "hot_tub"},
            {"vanity", "wash"},
            {"full high splash", "grid_4x4"},
            {"wall", "view_column"},
            {"window sill", "window"},
        };
        for (const auto& [name, icon] : rows) t.insert(QLatin1String(name), outlined(icon));
        t.insert(QStringLiteral("other"), QStringLiteral("keyboard_control"));
        return t;
    }();
    return table.value(lowerName);
}

}  // namespace

const QStringList& projectTypeIconKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (const auto& row : iconKeyTable()) k << row.first;
        return k;
    }();
    return keys;
}

const std::vector<std::pair<QString, quint32>>& projectTypeColors() {
    static const std::vector<std::pair<QString, quint32>> colors{
        {QStringLiteral("purple"), 0xFF9333EA}, {QStringLiteral("blue"), 0xFF3B82F6},
        {QStringLiteral("cyan"), 0xFF06B6D4},   {QStringLiteral("teal"), 0xFF14B8A6},
        {QStringLiteral("green"), 0xFF22C55E},  {QStringLiteral("lime"), 0xFF84CC16},
        {QStringLiteral("yellow"), 0xFFEAB308}, {QStringLiteral("orange"), 0xFFF97316},
        {QStringLiteral("red"), 0xFFEF4444},    {QStringLiteral("pink"), 0xFFEC4899},
        {QStringLiteral("rose"), 0xFFF43F5E},   {QStringLiteral("indigo"), 0xFF6366F1},
        {QStringLiteral("slate"), 0xFF64748B},  {QStringLiteral("brown"), 0xFF92400E},
    };
    return colors;
}

QString ProjectType::resolvedIcon() const {
    if (icon)
        for (const auto& [key, material] : iconKeyTable())
            if (key == *icon) return material;
    const QString byName = iconForTypeName(name.toLower());
    return byName.isEmpty() ? QStringLiteral("category_outlined") : byName;
}

quint32 ProjectType::resolvedColor() const {
    if (color)
        for (const auto& [key, argb] : projectTypeColors())
            if (key == *color) return argb;
    return isSystem ? 0xFF3B82F6 : 0xFF9333EA;
}

}  // namespace hm
