#include "presentation/shell/marks/hm_section_head.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/shell/marks/hm_mark_font.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

HmSectionHead::HmSectionHead(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    const QString ink = hmColors(this)[u"ink"].name();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 4);
    column->setSpacing(4);
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(hmMarkFont(18, 700));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
    column->addWidget(label);
    auto* rule = new QFrame(this);
    rule->setFixedHeight(2);
    rule->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(ink));
    column->addWidget(rule);
}

}  // namespace hm
