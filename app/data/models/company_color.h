#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "data/json/json_value.h"

namespace hm {

// A colour the company saved under a name; the list lives in the portal settings as "brand_colors".
struct CompanyColor {
    QString hex;
    QString label;
    bool operator==(const CompanyColor&) const = default;
};

inline constexpr int kMaxCompanyColors = 20;

namespace company_colors {

// The saved colours of the portal settings, in order; entries without a colour text are skipped.
QList<CompanyColor> fromPortalSettings(const std::optional<JsonValue>& portalSettings);
// {"portal_settings": {"brand_colors": [{"label", "hex"}, ...]}}: the only keys an update of the list sends.
JsonValue brandColorsBody(const QList<CompanyColor>& colors);
// Equal in upper case with the first "#" dropped; false when a is none.
bool hexEquals(const std::optional<QString>& a, const QString& b);
// Whether the portal's primary, accent or background colour is this colour.
bool inUse(const std::optional<JsonValue>& portalSettings, const QString& hex);
// {"portal_settings": {...}} with only those of the three portal colours that were `removedHex`, set to
// `replacementHex`; none when the portal used the colour nowhere.
std::optional<JsonValue> replacementBody(const std::optional<JsonValue>& portalSettings,
                                         const QString& removedHex, const QString& replacementHex);

}  // namespace company_colors
}  // namespace hm
