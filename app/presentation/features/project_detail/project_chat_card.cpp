#include "presentation/features/project_detail/project_chat_card.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/state/messaging/floating_project_chat_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/lazy_section.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/project_chat_panel.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

using L = AppLocalizations;

ProjectChatCard::ProjectChatCard(const ProjectCardContext& context, QWidget* parent)
    : QFrame(parent), context_(context) {
    setObjectName(QStringLiteral("ProjectChatCard"));
    setFixedHeight(480);
    setStyleSheet(QStringLiteral(
                      "QFrame#ProjectChatCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
                      .arg(AppTheme::current().scheme.surface.name(),
                           AppTheme::current().scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    watch_ = std::make_unique<state::ProviderSubscription>(
        context_.container->listen(floatingProjectChatProvider, [this](const auto&) { render(); }));
    render();
}

ProjectChatCard::~ProjectChatCard() {
    if (watch_) watch_->close();
}

void ProjectChatCard::render() {
    const auto floating = context_.container->read(floatingProjectChatProvider);
    const bool poppedOut = floating && floating->projectId == context_.project.id;
    if (built_ && poppedOut == poppedOut_) return;
    built_ = true;
    poppedOut_ = poppedOut;
    if (content_) {
        layout()->removeWidget(content_);
        content_->deleteLater();
    }
    const QString key = QStringLiteral("chat_card_") + context_.project.id;
    if (poppedOut) {
        content_ = new LazySection(
            [] {
                auto* note = new QWidget;
                auto* column = new QVBoxLayout(note);
                column->addStretch(1);
                auto* icon = new QLabel(note);
                icon->setPixmap(
                    glyphPixmap(Glyph::openInNew, 40, AppTheme::current().scheme.onSurfaceVariant));
                column->addWidget(icon, 0, Qt::AlignHCenter);
                auto* text =
                    new QLabel(uiText(&L::chatPoppedOut, "Chat is open in the floating window"), note);
                text->setObjectName(QStringLiteral("ProjectChatPoppedOut"));
                styleLabel(text, TextRole::bodyMedium, AppTheme::current().scheme.onSurfaceVariant);
                column->addWidget(text, 0, Qt::AlignHCenter);
                column->addStretch(1);
                return note;
            },
            key, this);
    } else {
        const QPointer<ProjectChatCard> self(this);
        content_ = new LazySection(
            [self]() -> QWidget* {
                if (!self) return new QWidget;
                const Project& project = self->context_.project;
                ProjectChatPanel::Params params;
                params.projectId = project.id;
                params.title = localizedTitle(project, projectTexts());
                if (!project.clientId.isEmpty()) params.clientId = project.clientId;
                params.projectCode = project.code;
                params.initialTab = self->tab_;
                params.onTabChanged = [self](int tab) {
                    if (self) self->tab_ = tab;
                };
                params.headerActions = [self](QWidget* parent) {
                    auto* popOut = new QToolButton(parent);
                    popOut->setObjectName(QStringLiteral("ProjectChatPopOut"));
                    popOut->setIcon(
                        glyphIcon(Glyph::openInNew, 18, AppTheme::current().scheme.onSurfaceVariant));
                    popOut->setToolTip(uiText(&L::popOutChat, "Pop out chat into floating window"));
                    popOut->setAutoRaise(true);
                    QObject::connect(popOut, &QToolButton::clicked, popOut, [self] {
                        if (self) self->popOut();
                    });
                    return QList<QWidget*>{popOut};
                };
                return new ProjectChatPanel(*self->context_.container, std::move(params));
            },
            key, this);
    }
    layout()->addWidget(content_);
}

void ProjectChatCard::popOut() {
    const Project& project = context_.project;
    FloatingProjectChatRequest request;
    request.projectId = project.id;
    request.title = localizedTitle(project, projectTexts());
    if (!project.clientId.isEmpty()) request.clientId = project.clientId;
    request.projectCode = project.code;
    request.initialTab = tab_;
    context_.container->notifier(floatingProjectChatProvider)->open(request);
}

}  // namespace hm
