#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace hm {

class AppLocalizations;

// How the editor's line card presents a line type: its label, icon and colour. The type is compared
// lower-cased; a type without its own label shows as typed. A blank type has no header at all.
QString quoteLineTypeLabel(const QString& type, const AppLocalizations& texts);
// The standard icon-set name ("layers", "handyman" ...); "inventory_2_outlined" for types without their own.
QString quoteLineTypeIconName(const QString& type);
char16_t quoteLineTypeGlyph(const QString& type);
// ARGB colour of the type, or none where the theme's primary colour applies.
std::optional<quint32> quoteLineTypeColor(const QString& type);

// The line types the editor knows, in the order its type choice offers them.
const QStringList& quoteLineKnownTypes();

}  // namespace hm
