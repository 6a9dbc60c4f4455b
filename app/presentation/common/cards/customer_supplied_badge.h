#pragma once

#include <QString>
#include <QWidget>

#include "presentation/common/cards/status_badge.h"

namespace hm {
namespace state {
class ProviderContainer;
}

// "Customer-supplied" on a job whose material lines include at least one the customer supplies. Shows
// nothing without a job, while the lines load, when they failed to load or when none is supplied by the
// customer; it follows the job's lines as they change.
class CustomerSuppliedBadge : public QWidget {
public:
    CustomerSuppliedBadge(state::ProviderContainer& container, const QString& projectId, BadgeSize size,
                          QWidget* parent = nullptr);

    // The badge while it shows; null while nothing is shown.
    StatusBadge* badge() const { return badge_; }

private:
    void showSupplied(bool supplied);

    BadgeSize size_;
    StatusBadge* badge_ = nullptr;
};

}  // namespace hm
