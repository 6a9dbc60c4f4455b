#include "presentation/common/controls/copyable_text.h"

#include <QFontMetrics>

namespace hm {

CopyableText::CopyableText(const QString& text, QWidget* parent, int maxLines) : QLabel(text, parent) {
    setObjectName(QStringLiteral("CopyableText"));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    if (maxLines > 1) setWordWrap(true);
    if (maxLines > 0) setMaximumHeight(QFontMetrics(font()).lineSpacing() * maxLines + 2);
}

}  // namespace hm
