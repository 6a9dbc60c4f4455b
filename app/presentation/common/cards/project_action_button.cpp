#include "presentation/common/cards/project_action_button.h"

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"

namespace hm {

ProjectActionButton::ProjectActionButton(char16_t icon, const QString& label, std::function<void()> onPressed,
                                         bool displayOnly, QWidget* parent)
    : QPushButton(glyphIcon(icon, 18, AppTheme::current().scheme.primary), label, parent)
    , displayOnly_(displayOnly) {
    setObjectName(QStringLiteral("ProjectActionButton"));
    setProperty("hmVariant", QStringLiteral("text"));
    setFlat(true);
    setIconSize(QSize(18, 18));
    setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 4px 12px;"
                                 " color: %1; font-weight: 600; }")
                      .arg(AppTheme::current().scheme.primary.name()));
    if (displayOnly_) {
        // Clicks and focus go to the control around it; the button is not disabled, so it keeps its colours.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        return;
    }
    setCursor(Qt::PointingHandCursor);
    if (onPressed) connect(this, &QPushButton::clicked, this, [onPressed] { onPressed(); });
}

}  // namespace hm
