#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "core/state/family.h"
#include "data/models/scheduling/work_schedule.h"

namespace hm {

// The day overrides of a company's members for the week starting on a Monday, keyed by (company id,
// Monday as "yyyy-MM-dd"); dropped when nothing watches them. An empty company id asks nothing.
extern const state::FutureProviderFamily<QList<MemberDayOverride>, std::pair<QString, QString>>
    memberDayOverridesProvider;

}  // namespace hm
