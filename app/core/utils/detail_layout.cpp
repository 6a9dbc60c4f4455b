#include "core/utils/detail_layout.h"

namespace hm {

QString detailScreenName(DetailScreen screen) {
    switch (screen) {
        case DetailScreen::account:
            return QStringLiteral("account");
        case DetailScreen::activity:
            return QStringLiteral("activity");
        case DetailScreen::client:
            return QStringLiteral("client");
        case DetailScreen::project:
            return QStringLiteral("project");
    }
    return QString();
}

bool detailRowsLayoutDecision(const std::optional<QString>& userLayout,
                              const std::optional<DetailLayoutCompanySettings>& company,
                              DetailScreen screen) {
    const QString layout = userLayout.value_or(QStringLiteral("auto"));
    if (layout == u"rows") return true;
    if (layout == u"columns") return false;
    if (!company || company->activityDetailLayout != u"rows") return false;
    if (company->stackedDetailScreens.isEmpty()) return true;
    return company->stackedDetailScreens.contains(detailScreenName(screen));
}

}  // namespace hm
