#include "data/models/project/project_extensions.h"

#include <QRegularExpression>

#include "data/json/json_reader.h"
#include "data/models/project/project.h"

namespace hm {
namespace {

bool filled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

QString normalizedAddressPhrase(const QString& text) {
    static const QRegularExpression apartment(QStringLiteral("\\b(?:apartment|apto)\\b"));
    static const QRegularExpression suite(QStringLiteral("\\bsuite\\b"));
    static const QRegularExpression other(QStringLiteral("[^a-z0-9]+"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString s = text.toLower();
    s.replace(apartment, QStringLiteral("apt"));
    s.replace(suite, QStringLiteral("ste"));
    s = s.replace(other, QStringLiteral(" ")).trimmed();
    return s.replace(blanks, QStringLiteral(" "));
}

bool formattedAddressContainsSecondary(const QString& formatted, const QString& secondary) {
    const QString nf = normalizedAddressPhrase(formatted);
    const QString ns = normalizedAddressPhrase(secondary);
    if (ns.isEmpty()) return false;
    const QString paddedNf = QLatin1Char(' ') + nf + QLatin1Char(' ');
    if (paddedNf.contains(QLatin1Char(' ') + ns + QLatin1Char(' '))) return true;
    const QStringList words = ns.split(QLatin1Char(' '));
    if (words.size() == 1) return false;
    const QString last = words.last();
    const QRegularExpression unit(
        QStringLiteral("(?:#|(?:apt|apartment|apto)\\.?|unit|suite|ste\\.?)\\s*#?\\s*") +
            QRegularExpression::escape(last) + QStringLiteral("(?:\\b|$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (unit.match(formatted).hasMatch()) return true;
    return last.size() >= 2 && paddedNf.contains(QLatin1Char(' ') + last + QLatin1Char(' '));
}

}  // namespace

QString projectName(const Project& p) {
    for (const auto* text : {&p.title, &p.description, &p.code})
        if (filled(*text)) return **text;
    return QStringLiteral("Untitled Project");
}

std::optional<QString> clientFacingDescription(const Project& p) {
    if (!p.description) return std::nullopt;
    const QString d = p.description->trimmed();
    if (d.isEmpty()) return std::nullopt;
    // Jobs imported from the old system carry this placeholder, which must never reach clients.
    if (p.source == QStringLiteral("moraware_import") && d.toLower() == QLatin1String("imported quote"))
        return std::nullopt;
    return d;
}

std::optional<QString> fullAddress(const Project& p) {
    if (filled(p.formattedAddress)) {
        const QString f = p.formattedAddress->trimmed();
        const std::optional<QString> s =
            p.addressLine2 ? std::optional(p.addressLine2->trimmed()) : std::nullopt;
        if (!s || s->isEmpty()) return f;
        if (formattedAddressContainsSecondary(f, *s)) return f;
        const qsizetype comma = f.indexOf(QLatin1Char(','));
        if (comma < 0) return f + QStringLiteral(", ") + *s;
        return f.left(comma) + QStringLiteral(", ") + *s + f.mid(comma);
    }
    QStringList parts;
    for (const auto* part : {&p.address, &p.addressLine2, &p.city, &p.state, &p.zipCode})
        if (filled(*part)) parts << **part;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

std::optional<QString> shortLocation(const Project& p) {
    QStringList parts;
    if (filled(p.city)) parts << *p.city;
    if (filled(p.state)) parts << *p.state;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

bool siteContactShowsOnActivity(const JsonValue& siteContact) {
    if (!siteContact.isObject()) return true;
    const auto it = siteContact->find("show_on_activity");
    return !(it != siteContact->end() && it->is_boolean() && !it->get<bool>());
}

std::vector<JsonValue> activitySiteContacts(const Project& p) {
    std::vector<JsonValue> shown;
    for (const JsonValue& contact : p.siteContacts)
        if (siteContactShowsOnActivity(contact)) shown.push_back(contact);
    return shown;
}

QStringList areaNamesFromMeasurements(const std::optional<JsonValue>& measurements) {
    QStringList names;
    if (!measurements || !measurements->isObject()) return names;
    const JsonReader r(measurements->get());
    for (const JsonValue& area : r.objectsSkippingOthers("areas")) {
        const QString name = JsonReader(area.get()).optText("name").value_or(QString()).trimmed();
        if (!name.isEmpty()) names << name;
    }
    return names;
}

QStringList areaNamesForTitle(const Project& p) {
    QStringList names = areaNamesFromMeasurements(p.measurements);
    if (!names.isEmpty()) return names;
    if (p.jobAreas && !p.jobAreas->areaNames.isEmpty()) return p.jobAreas->areaNames;
    return {};
}

QString localizedTitle(const Project& p, const ProjectTexts& texts) {
    if (p.customTitle && !p.customTitle->trimmed().isEmpty()) return p.customTitle->trimmed();
    const QStringList areas = areaNamesForTitle(p);
    if (!areas.isEmpty()) return areas.join(QStringLiteral(" + "));
    QStringList types;
    for (const ProjectType& type : p.projectTypes)
        types << texts.translateProjectType(type.name, type.isSystem);
    if (filled(p.customTypeName)) types << *p.customTypeName;
    if (!types.isEmpty()) return types.join(QStringLiteral(" + "));
    return projectName(p);
}

QString displayLabel(const Project& p, const ProjectTexts& texts) {
    QString label;
    if (filled(p.code)) label = QLatin1Char('[') + *p.code + QStringLiteral("] ");
    label += localizedTitle(p, texts);
    QStringList extras;
    if (p.client && !p.client->name.isEmpty()) extras << p.client->name;
    if (filled(p.billToAccountName)) extras << *p.billToAccountName;
    if (!extras.isEmpty()) label += QStringLiteral(" — ") + extras.join(QStringLiteral(" • "));
    return label;
}

std::optional<QString> subtitleWithLocation(const Project& p) {
    QStringList parts;
    if (p.client && !p.client->name.isEmpty()) parts << p.client->name;
    if (const auto location = shortLocation(p)) parts << *location;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(" • "));
}

bool isClosed(const Project& p) {
    if (p.status == ProjectStatus::completed || p.status == ProjectStatus::cancelled) return true;
    if (p.stage == ProjectStage::completed || p.stage == ProjectStage::cancelled ||
        p.stage == ProjectStage::lost)
        return true;
    return p.kanbanStage && (p.kanbanStage->isFinal || p.kanbanStage->isCancelled);
}

QString stageDisplayName(const Project& p, const ProjectTexts& texts) {
    if (p.kanbanStage) {
        const std::string_view key = p.kanbanStage->builtInLabelKey();
        return key.empty() ? p.kanbanStage->name : texts.label(key);
    }
    if (p.stageLabel) return *p.stageLabel;
    return texts.label(enumLabelKey(p.stage));
}

quint32 projectStageColor(const Project& p) {
    return p.kanbanStage ? p.kanbanStage->color() : stageColor(p.stage);
}

QString projectStageIcon(const Project& p) {
    if (p.kanbanStage) return p.kanbanStage->icon();
    return latin1Text(stageIcon(p.stage).name);
}

}  // namespace hm
