#include "presentation/features/prequalification/prequalification_entry.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/config/features.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/prequalification/prequalification_l10n.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

PrequalificationEntry::PrequalificationEntry(QString supplierId, QString supplierName, OpenSheet openSheet,
                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("prequalificationEntry"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    if (!Features::enabled(QStringLiteral("prequalification")) || !openSheet) {
        layout->setContentsMargins(0, 0, 0, 0);
        setVisible(false);
        return;
    }
    auto* open = new QPushButton(glyphIcon(Glyph::checklist, 20, hmColors(this)[u"on-primary"]),
                                 PrequalificationL10n(uiTexts()).pq(QStringLiteral("open")), this);
    open->setObjectName(QStringLiteral("prequalification-open"));
    open->setProperty("hmFilled", true);
    open->setMinimumHeight(56);
    connect(open, &QPushButton::clicked, this,
            [id = std::move(supplierId), name = std::move(supplierName), openSheet = std::move(openSheet)] {
                openSheet(id, name);
            });
    layout->addWidget(open);
}

}  // namespace hm
