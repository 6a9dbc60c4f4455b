#pragma once

#include <QFrame>
#include <functional>

#include "presentation/features/onboarding/feature_interest_catalog.h"

class QLabel;

namespace hm {

// One feature of the picker: icon, label (with "Recommended" where the catalogue says so), description
// and a check mark; the whole tile is the button.
class FeatureTile : public QFrame {
    Q_OBJECT
public:
    FeatureTile(const FeatureInterest& entry, std::function<void()> onTap, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
    QLabel* check_ = nullptr;
    bool selected_ = false;
};

}  // namespace hm
