#pragma once

#include <QFrame>
#include <functional>

#include "data/models/project/project.h"

class QColor;
class QToolButton;

namespace hm {

// The picked job over the bottom of the job map: stage, name, client and address; a tap anywhere but on
// the close button opens the job.
class JobMapInfoPanel : public QFrame {
public:
    JobMapInfoPanel(Project project, std::function<void()> onClose, std::function<void()> onOpen,
                    QWidget* parent = nullptr);

    const Project& project() const { return project_; }
    // The round mark in a stage colour that leads a job's name on the map's panels.
    static QWidget* stageDot(const QColor& color, QWidget* parent);
    QToolButton* closeButton() const { return close_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Project project_;
    std::function<void()> onOpen_;
    QToolButton* close_;
};

}  // namespace hm
