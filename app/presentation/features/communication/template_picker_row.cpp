#include "presentation/features/communication/template_picker_row.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "core/state/watcher.h"
#include "data/state/messaging/email_templates_state.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

TemplatePickerRow::TemplatePickerRow(state::ProviderContainer& container,
                                     std::optional<compose_email::PlaceholderClient> client, Apply apply,
                                     QWidget* parent)
    : QWidget(parent), client_(std::move(client)), apply_(std::move(apply)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* sparkle = new QLabel(this);
    sparkle->setPixmap(glyphPixmap(Glyph::autoAwesome, 18, hmColors(this)[u"primary"]));
    row->addWidget(sparkle);
    box_ = new QComboBox(this);
    box_->setObjectName(QStringLiteral("templatePicker"));
    // The hint is the same in every language and the box never keeps a choice.
    box_->setPlaceholderText(QStringLiteral("Use template…"));
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(box_, &QComboBox::activated, this, [this](int index) { choose(index); });
    row->addWidget(box_, 1);
    setVisible(false);
    auto* watcher = new state::Watcher(this);
    watcher->watch(container, workflowEmailTemplateListProvider, [this](const auto& value) {
        if (value.hasValue() && !value.isLoading() && !value.hasError())
            show(value.value());
        else
            setVisible(false);
    });
}

void TemplatePickerRow::show(const QList<WorkflowEmailTemplate>& templates) {
    active_.clear();
    for (const WorkflowEmailTemplate& entry : templates)
        if (entry.isActive) active_.append(entry);
    box_->clear();
    for (const WorkflowEmailTemplate& entry : active_) box_->addItem(entry.name);
    box_->setCurrentIndex(-1);
    setVisible(!active_.isEmpty());
}

void TemplatePickerRow::choose(int index) {
    if (index < 0 || index >= active_.size()) return;
    const WorkflowEmailTemplate chosen = active_.at(index);
    box_->setCurrentIndex(-1);
    const QString subject = compose_email::substitute(chosen.subject, client_, false);
    const QString body = compose_email::substitute(chosen.bodyHtml, client_, true);
    if (apply_) apply_(chosen, subject, body);
}

}  // namespace hm
