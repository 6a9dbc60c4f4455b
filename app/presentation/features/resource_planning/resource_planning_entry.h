#pragma once

#include <QPushButton>
#include <functional>

namespace hm {

// The team page's way into the labor plan: a full-width button that the page points at the company
// schedule's labor mode.
class ResourcePlanningEntry : public QPushButton {
public:
    explicit ResourcePlanningEntry(std::function<void()> pressed, QWidget* parent = nullptr);
};

}  // namespace hm
