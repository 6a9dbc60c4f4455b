#include "presentation/features/project_detail/first_estimate_entry.h"

#include <QUrl>

#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

bool firstEstimateEntryShows(const Project& project, const std::optional<std::vector<JsonValue>>& quotes,
                             const state::AsyncValue<QList<ProjectEstimate>>& estimates) {
    if (project.stage != ProjectStage::lead && project.stage != ProjectStage::design) return false;
    if (!quotes || !quotes->empty()) return false;
    // A reload keeps the last answer; until the first one arrives, or after a failure, nothing is offered.
    if (estimates.hasError()) return false;
    const QList<ProjectEstimate>* list = estimates.valueOrNull();
    return list && list->isEmpty();
}

FirstEstimateEntry::FirstEstimateEntry(const QString& projectId, std::function<void(const QString&)> push,
                                       QWidget* parent)
    : QPushButton(parent) {
    setObjectName(QStringLiteral("first-estimate-entry"));
    const HmColors& colors = hmColors(this);
    setText(uiText(&AppLocalizations::billingSlotQuote, "Create estimate"));
    setIcon(glyphIcon(Glyph::requestQuote, 20, colors[u"on-primary"]));
    setIconSize(QSize(20, 20));
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton#first-estimate-entry { background: %1; color: %2; border: none;"
                                 " border-radius: 0; font-weight: 600; }")
                      .arg(colors[u"ink"].name(), colors[u"on-primary"].name()));
    connect(this, &QPushButton::clicked, this, [projectId, push] {
        if (push)
            push(QStringLiteral("/quotes/create?projectId=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(projectId)));
    });
}

}  // namespace hm
