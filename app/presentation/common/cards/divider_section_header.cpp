#include "presentation/common/cards/divider_section_header.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setProperty("hmFrame", QStringLiteral("divider"));
    line->setFixedHeight(1);
    return line;
}

}  // namespace

DividerSectionHeader::DividerSectionHeader(const QString& title, QMargins padding, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DividerSectionHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    row->setSpacing(0);
    row->addWidget(rule(this), 1);
    auto* label = new QLabel(title, this);
    styleLabel(label, TextRole::labelLarge, AppTheme::current().scheme.primary, 600);
    label->setContentsMargins(12, 0, 12, 0);
    row->addWidget(label);
    row->addWidget(rule(this), 1);
}

}  // namespace hm
