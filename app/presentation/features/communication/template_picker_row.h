#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/quotes/workflow_email_template.h"
#include "presentation/features/communication/compose_email_content.h"

class QComboBox;

namespace hm {

namespace state {
class ProviderContainer;
}

// Starts a mail from one of the company's active workflow templates, with the client's details filled in.
// Hidden while the templates load, when they fail and when none is active.
class TemplatePickerRow : public QWidget {
public:
    using Apply =
        std::function<void(const WorkflowEmailTemplate&, const QString& subject, const QString& body)>;
    TemplatePickerRow(state::ProviderContainer& container,
                      std::optional<compose_email::PlaceholderClient> client, Apply apply,
                      QWidget* parent = nullptr);

    QComboBox* box() const { return box_; }
    void choose(int index);

private:
    void show(const QList<WorkflowEmailTemplate>& templates);

    std::optional<compose_email::PlaceholderClient> client_;
    Apply apply_;
    QComboBox* box_;
    QList<WorkflowEmailTemplate> active_;
};

}  // namespace hm
