#include "presentation/common/cards/project_source_badge.h"

#include <QVBoxLayout>

#include "presentation/common/cards/info_chip.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

bool ProjectSourceBadge::isOnlineRequest(const std::optional<QString>& source) {
    if (!source) return false;
    return *source == QLatin1String("quote_widget") || *source == QLatin1String("widget_chat") ||
           *source == QLatin1String("portal_quote_request") || *source == QLatin1String("visualizer_widget");
}

QString ProjectSourceBadge::labelFor(const QString& source) {
    if (source == QLatin1String("quote_widget"))
        return uiText(&AppLocalizations::quoteWidget, "Estimate Widget");
    if (source == QLatin1String("widget_chat")) return uiText(&AppLocalizations::liveChat, "Live Chat");
    if (source == QLatin1String("visualizer_widget"))
        return uiText(&AppLocalizations::aiVisualizer, "AI Visualizer");
    if (source == QLatin1String("portal_quote_request"))
        return uiText(&AppLocalizations::clientPortal, "Client Portal");
    return {};
}

ProjectSourceBadge::ProjectSourceBadge(const std::optional<QString>& source, bool compact, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ProjectSourceBadge"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!isOnlineRequest(source)) {
        hide();
        return;
    }
    const char16_t icon = *source == QLatin1String("quote_widget")        ? Glyph::language
                          : *source == QLatin1String("widget_chat")       ? Glyph::chatBubbleOutline
                          : *source == QLatin1String("visualizer_widget") ? Glyph::autoAwesome
                                                                          : Glyph::badge;
    layout->addWidget(new InfoChip({labelFor(*source), icon, QColor(0xFF1E5DA3), compact}, this));
}

}  // namespace hm
