#include "presentation/common/forms/dropdown_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QWidget* DropdownRow::itemView(const DropdownItem& item, const QColor& textColor, bool bold,
                               QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(view);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (item.dot) {
        auto* dot = new QLabel(view);
        dot->setFixedSize(10, 10);
        dot->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 5px;").arg(AppColors::css(*item.dot)));
        row->addWidget(dot);
    }
    if (!item.icon.isNull()) {
        auto* icon = new QLabel(view);
        icon->setPixmap(item.icon.pixmap(18, 18));
        icon->setFixedSize(18, 18);
        row->addWidget(icon);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* label = new QLabel(item.text, view);
    label->setObjectName(QStringLiteral("DropdownItemText"));
    label->setTextFormat(Qt::PlainText);
    const QColor color = item.muted ? hmColors(parent)[u"muted"] : textColor;
    styleLabel(label, item.muted ? TextRole::bodyMedium : TextRole::bodyLarge, color, bold ? 600 : 0);
    texts->addWidget(label);
    if (!item.secondLine.isEmpty()) {
        auto* second = new QLabel(item.secondLine, view);
        second->setTextFormat(Qt::PlainText);
        styleLabel(second, TextRole::bodySmall, hmColors(parent)[u"muted"]);
        QFont font = second->font();
        font.setPixelSize(11);
        second->setFont(font);
        texts->addWidget(second);
    }
    row->addLayout(texts, 1);
    return view;
}

DropdownRow::DropdownRow(const DropdownItem& item, bool selected, QWidget* parent)
    : TappableRow(selected, parent), text_(item.text) {
    setMinimumHeight(48);
    const HmColors& colors = hmColors(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(8);
    row->addWidget(itemView(item, selected ? colors[u"signal"] : colors[u"ink"], selected, this), 1);
    if (selected) {
        auto* check = new QLabel(this);
        check->setPixmap(glyphPixmap(Glyph::check, 18, colors[u"signal"]));
        row->addWidget(check);
    }
}

}  // namespace hm
