#pragma once

#include <QFrame>

#include "presentation/features/project_detail/project_card_context.h"

class QStackedWidget;

namespace hm {

// The job's two free texts: the scope notes the client sees on estimate and invoice PDFs, and the internal
// notes only the staff see. The texts are always read from the job; after a save the page reloads it.
class ProjectNotesCard : public QFrame {
public:
    ProjectNotesCard(const ProjectCardContext& context, QWidget* parent = nullptr);

    bool showsInternal() const { return showInternal_; }
    void setShowInternal(bool internal);
    bool isSaving() const { return saving_; }
    // The text shown now (none when the job has none).
    std::optional<QString> currentText() const;
    void edit();

private:
    void render();

    ProjectCardContext context_;
    bool showInternal_ = false;
    bool saving_ = false;
};

}  // namespace hm
