#pragma once

#include <QFrame>

class QLabel;

namespace hm {

// The floating panel over the job map: how many jobs the map shows and, when some are left off for lack
// of a location, how many.
class JobMapSummaryChip : public QFrame {
public:
    JobMapSummaryChip(int total, int withoutLocation, QWidget* parent = nullptr);

    QLabel* totalLine() const { return total_; }
    // None when every job has a location.
    QLabel* withoutLocationLine() const { return withoutLocation_; }

private:
    QLabel* total_;
    QLabel* withoutLocation_ = nullptr;
};

}  // namespace hm
