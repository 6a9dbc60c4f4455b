#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace hm {

// The detail screens whose cards can be stacked; the names are those the company setting stores.
enum class DetailScreen { account, activity, client, project };

QString detailScreenName(DetailScreen screen);

// The company calendar settings read by the layout choice.
struct DetailLayoutCompanySettings {
    QString activityDetailLayout;      // "activity_detail_layout"
    QStringList stackedDetailScreens;  // "stacked_detail_screens"
};

// True when the detail screen stacks its cards in rows. `userLayout` is the user's "detail_layout" (none
// while the settings load); `company` is none while the company's calendar settings load. The state-holder
// wrapper watches both settings holders and calls this.
bool detailRowsLayoutDecision(const std::optional<QString>& userLayout,
                              const std::optional<DetailLayoutCompanySettings>& company, DetailScreen screen);

}  // namespace hm
