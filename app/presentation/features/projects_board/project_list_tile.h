#pragma once

#include <QFrame>
#include <QTimer>
#include <functional>
#include <optional>

#include "data/models/project/project.h"
#include "presentation/features/projects/project_card.h"

namespace hm {

struct ProjectListTileOptions {
    Project project{};
    ProjectCardMoney money{};
    bool selected = false;
    bool selectionMode = false;
    std::function<void()> onTap{};
    std::function<void()> onLongPress{};
};

// One row of the jobs board's list view: code and origin badges, title, client and stage chip over a line of
// value, days in stage, priority and the drawing and estimate counts. A tap and a long press go to the
// screen, which decides what they do in and out of selection mode.
class ProjectListTile : public QFrame {
public:
    explicit ProjectListTile(ProjectListTileOptions options, QWidget* parent = nullptr);

    const Project& project() const { return options_.project; }
    // The estimated value as the row writes it; none when it is 0, hidden by the user's rights or by the
    // company.
    static std::optional<QString> estimatedValueText(const Project& project, const ProjectCardMoney& money);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ProjectListTileOptions options_;
    QTimer longPress_;
    bool longPressed_ = false;
};

}  // namespace hm
