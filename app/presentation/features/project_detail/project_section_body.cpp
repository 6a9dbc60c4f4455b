#include "presentation/features/project_detail/project_section_body.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "presentation/common/states/empty_state.h"

namespace hm {

QVBoxLayout* freshSectionBody(QWidget* section, QWidget*& body, int spacing) {
    if (body) {
        section->layout()->removeWidget(body);
        body->deleteLater();
    }
    body = new QWidget(section);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    section->layout()->addWidget(body);
    return column;
}

QWidget* sectionEmptyState(char16_t icon, const QString& title, QWidget* parent) {
    EmptyStateOptions options;
    options.icon = icon;
    options.iconSize = 36;
    options.title = title;
    return new EmptyState(options, parent);
}

}  // namespace hm
