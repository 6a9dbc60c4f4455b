#include "presentation/features/project_files/staged_remove_button.h"

#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {

QToolButton* stagedRemoveButton(const QString& objectName, std::function<void()> onRemove) {
    auto* remove = new QToolButton;
    remove->setObjectName(objectName);
    remove->setAutoRaise(true);
    remove->setIcon(glyphIcon(Glyph::close, 18, AppTheme::current().scheme.onSurfaceVariant));
    remove->setToolTip(uiText(&AppLocalizations::remove, "Remove"));
    QObject::connect(remove, &QToolButton::clicked, remove, [onRemove] {
        if (onRemove) onRemove();
    });
    return remove;
}

}  // namespace hm
