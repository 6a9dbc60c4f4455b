#include "presentation/features/messages/system_message_line.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SystemMessageLine::SystemMessageLine(const QString& text, QWidget* parent) : QWidget(parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    auto* pill = new QLabel(text, this);
    pill->setTextFormat(Qt::PlainText);
    pill->setWordWrap(true);
    pill->setAlignment(Qt::AlignCenter);
    QFont font = textFont(TextRole::bodySmall);
    font.setItalic(true);
    pill->setFont(font);
    QColor fill = scheme.surfaceContainerHighest;
    fill.setAlphaF(0.6);
    pill->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 12px; padding: 4px 12px; }")
            .arg(fill.name(QColor::HexArgb), scheme.onSurfaceVariant.name()));
    row->addStretch(1);
    row->addWidget(pill);
    row->addStretch(1);
}

}  // namespace hm
