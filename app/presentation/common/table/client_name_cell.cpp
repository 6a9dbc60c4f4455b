#include "presentation/common/table/client_name_cell.h"

#include <QHBoxLayout>

#include "presentation/common/controls/copyable_text.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/images/user_avatar.h"

namespace hm {

ClientNameCell::ClientNameCell(const std::optional<QString>& name, const std::optional<QString>& avatarUrl,
                               const QString& fallback, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ClientNameCell"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    if (!name || name->isEmpty()) {
        auto* placeholder = new ElidedLabel(fallback, this);
        placeholder->setObjectName(QStringLiteral("clientNameFallback"));
        line->addWidget(placeholder, 1);
        return;
    }
    auto* avatar = UserAvatar::xs(avatarUrl.value_or(QString()), *name, this);
    avatar->setObjectName(QStringLiteral("clientNameAvatar"));
    line->addWidget(avatar, 0, Qt::AlignVCenter);
    auto* text = new CopyableText(*name, this, 1);
    text->setObjectName(QStringLiteral("clientName"));
    // A long name must not widen its column: it takes the width the column leaves it.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(text, 1);
}

}  // namespace hm
