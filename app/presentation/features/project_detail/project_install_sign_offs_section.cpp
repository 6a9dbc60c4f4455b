#include "presentation/features/project_detail/project_install_sign_offs_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/repositories/install_sign_off_repository.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_detail/project_detail_glyphs.h"
#include "presentation/features/project_detail/project_section_body.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ProjectInstallSignOffsSection::ProjectInstallSignOffsSection(state::ProviderContainer& container,
                                                             QString projectId, QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)) {
    setObjectName(QStringLiteral("ProjectInstallSignOffsSection"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    watch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(projectInstallSignOffsProvider()(projectId_), [this](const auto&) { render(); }));
    render();
}

ProjectInstallSignOffsSection::~ProjectInstallSignOffsSection() {
    if (watch_) watch_->close();
}

void ProjectInstallSignOffsSection::render() {
    const auto value = container_.read(projectInstallSignOffsProvider()(projectId_));
    QVBoxLayout* column = freshSectionBody(this, body_, 6);
    if (const QList<InstallSignOff>* signOffs = value.valueOrNull()) {
        if (signOffs->isEmpty()) {
            column->addWidget(sectionEmptyState(
                ProjectGlyph::assignmentTurnedIn,
                uiText(&AppLocalizations::noInstallSignOffsYet, "No install sign-offs yet"), body_));
        }
        for (const InstallSignOff& signOff : *signOffs) {
            auto* row = new QWidget(body_);
            row->setObjectName(QStringLiteral("InstallSignOffRow"));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(4, 4, 4, 4);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(0);
            auto* title = new QLabel(signOff.title, row);
            title->setTextFormat(Qt::PlainText);
            styleLabel(title, TextRole::bodyMedium, {}, QFont::DemiBold);
            texts->addWidget(title);
            auto* detail =
                new QLabel(signOff.number.value_or(signOff.id) + QStringLiteral(" · ") + signOff.status, row);
            detail->setTextFormat(Qt::PlainText);
            styleLabel(detail, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
            texts->addWidget(detail);
            line->addLayout(texts, 1);
            const bool rejected = signOff.acceptanceType == u"rejected" || signOff.status == u"rejected";
            if (signOff.isAccepted || rejected) {
                auto* mark = new QLabel(row);
                mark->setObjectName(signOff.isAccepted ? QStringLiteral("SignOffAccepted")
                                                       : QStringLiteral("SignOffRejected"));
                mark->setPixmap(signOff.isAccepted
                                    ? glyphPixmap(Glyph::checkCircle, 20, QColor(0x38, 0x8E, 0x3C))
                                    : glyphPixmap(ProjectGlyph::cancel, 20, QColor(0xD3, 0x2F, 0x2F)));
                line->addWidget(mark);
            }
            column->addWidget(row);
        }
    } else if (value.hasError()) {
        auto* error = new QLabel(friendlyErrorMessage(value.error()), body_);
        error->setWordWrap(true);
        column->addWidget(error);
    } else {
        column->addWidget(new AppLoader(24), 0, Qt::AlignCenter);
    }
}

}  // namespace hm
