#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>

#include "data/models/project/project.h"

class QWidget;

namespace hm {

// One step of the sheet after a create: an icon in a tinted square, a title over a subtitle, a chevron.
class NextStepTile : public QFrame {
public:
    NextStepTile(char16_t icon, const QString& title, const QString& subtitle, std::function<void()> onTap,
                 QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

// The parts of the job form that stand outside its cards.
namespace ProjectNextSteps {

// The app bar: "New Job" or "Edit Job" and the related-settings menu.
QWidget* appBar(bool editing, bool canEditCompany, QWidget* parent);
// The sheet after a create; it closes only through one of its steps: "estimate", "view", "undo", "another"
// or "list".
QCoro::Task<QString> ask(QWidget* context, Project project);
// Asks whether to delete the job just created; true only when confirmed.
QCoro::Task<bool> confirmDiscardNewJob(QWidget* context);

}  // namespace ProjectNextSteps

}  // namespace hm
