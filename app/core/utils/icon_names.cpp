#include "core/utils/icon_names.h"

#include <QHash>

namespace hm {

const QVector<IconName>& IconNames::all() {
    static const QVector<IconName> table{
#include "core/utils/icon_names_table.inc"
    };
    return table;
}

char16_t IconNames::codepointFor(const std::optional<QString>& name) {
    static const QHash<QString, char16_t> byName = [] {
        QHash<QString, char16_t> map;
        for (const IconName& icon : all()) map.insert(QString::fromUtf16(icon.name), icon.codepoint);
        return map;
    }();
    if (!name) return kBuildCodepoint;
    return byName.value(*name, kBuildCodepoint);
}

}  // namespace hm
