#pragma once

#include <QString>
#include <functional>

#include "presentation/shared/navigation/page_navigator.h"

namespace hm {

// How the bid-package pages open other pages: the page stack they sit on and, once the job's subcontracts
// have a page, the subcontract made from a winning bid (no button while that is not given).
struct BidPackageHooks {
    PageNavigator pages;
    std::function<void(const QString& projectId, const QString& subcontractId)> openSubcontract;
};

}  // namespace hm
