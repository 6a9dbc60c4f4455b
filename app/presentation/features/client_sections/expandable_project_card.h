#pragma once

#include <QFrame>
#include <functional>

#include "data/models/project/project.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// One job of the client page's jobs card: code, title, stage, address, types, counts and date; a click opens
// the job. The bar below it unfolds the job's documents in place. With a delete action, a right click or a
// long press offers "Delete Job".
class ExpandableProjectCard : public QFrame {
    Q_OBJECT

public:
    ExpandableProjectCard(state::ProviderContainer& container, Project project, std::function<void()> onOpen,
                          std::function<void()> onDelete, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    // The project types' names in order, then the custom type name; empty when the job has neither.
    static QString typeLine(const Project& project);

private:
    QWidget* buildBody();
    void showContextMenu(const QPoint& globalPosition);
    void renderToggle();

    state::ProviderContainer& container_;
    Project project_;
    std::function<void()> onOpen_;
    std::function<void()> onDelete_;
    bool expanded_ = false;
    QVBoxLayout* column_;
    QWidget* toggle_ = nullptr;
    QWidget* children_ = nullptr;
};

}  // namespace hm
