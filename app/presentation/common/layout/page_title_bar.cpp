#include "presentation/common/layout/page_title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

PageTitleBar::PageTitleBar(const QString& title, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), title_(new QLabel(title)) {
    setObjectName(QStringLiteral("pageTitleBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 16, 8);
    row->setSpacing(4);
    if (onBack) {
        auto* back = new QToolButton;
        back->setObjectName(QStringLiteral("pageBackButton"));
        back->setAutoRaise(true);
        back->setIcon(glyphIcon(Glyph::arrowBack, 22, hmColors(this)[u"ink"]));
        back->setIconSize(QSize(22, 22));
        back->setToolTip(uiText(&AppLocalizations::back, "Back"));
        connect(back, &QToolButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
        row->addWidget(back);
    }
    title_->setTextFormat(Qt::PlainText);
    styleLabel(title_, TextRole::titleLarge, {}, QFont::DemiBold);
    row->addWidget(title_, 1);
}

}  // namespace hm
