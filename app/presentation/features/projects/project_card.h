#pragma once

#include <QFrame>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/utils/format_settings.h"
#include "data/models/project/project.h"

namespace hm {

// How a job's value may show on the list: the company can hide job values altogether, and the user's
// money visibility masks every amount.
struct ProjectCardMoney {
    bool hideProjectValues = false;
    bool visible = true;
    std::optional<FormatSettings> format{};
};

struct ProjectCardOptions {
    Project project{};
    ProjectCardMoney money{};
    std::function<void()> onTap{};
    // A long press or a secondary click, at that point of the screen.
    std::function<void(const QPoint& globalPosition)> onMenu{};
};

// One job of the projects list: stage bar, drawing thumbnail, code and online-request badge, title,
// client and place, stage chip, value and a chevron; the whole card opens the job.
class ProjectCard : public QFrame {
public:
    explicit ProjectCard(ProjectCardOptions options, QWidget* parent = nullptr);

    const Project& project() const { return options_.project; }

    static constexpr int kLongPressMs = 500;
    static constexpr quint32 kNoStageColor = 0xFFBDBDBD;
    static constexpr const char* kMaskedValue = "\u2022\u2022\u2022";

    // The amount as the card writes it, the mask while money is hidden, none when no value shows.
    static std::optional<QString> valueText(const Project& project, const ProjectCardMoney& money);
    // The board stage's colour, grey without a board stage.
    static quint32 stageColor(const Project& project);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ProjectCardOptions options_;
    QTimer longPress_;
    QPoint pressPoint_;
    bool longPressed_ = false;
};

}  // namespace hm
