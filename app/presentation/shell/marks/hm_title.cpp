#include "presentation/shell/marks/hm_title.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/shell/marks/hm_mark_font.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

HmTitle::HmTitle(const QString& title, QWidget* action, QWidget* parent) : QWidget(parent) {
    const QString ink = hmColors(this)[u"ink"].name();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("hmTitle"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(hmMarkFont(32, 800, -0.32));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
    row->addWidget(label, 1, Qt::AlignBottom);
    if (action) row->addWidget(action, 0, Qt::AlignBottom);
    column->addLayout(row);
    auto* rule = new QFrame(this);
    rule->setFixedHeight(3);
    rule->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(ink));
    column->addWidget(rule);
}

}  // namespace hm
