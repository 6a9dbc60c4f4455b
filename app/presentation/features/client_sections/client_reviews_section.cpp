#include "presentation/features/client_sections/client_reviews_section.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/crm/client_reviews_state.h"
#include "presentation/common/cards/status_badge.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/section_glyphs.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr QRgb kStarColor = 0xFFFFB300;

ClientReviewsKey keyFor(const QString& clientId) {
    return ClientReviewsKey{clientId, QString(), false};
}

}  // namespace

ClientReviewsSection::ClientReviewsSection(state::ProviderContainer& container, qint64 clientId,
                                           QWidget* parent)
    : QWidget(parent), container_(container), clientId_(QString::number(clientId)) {
    setObjectName(QStringLiteral("ClientReviewsSection"));
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(0, 0, 0, 0);
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, clientReviewsProvider(keyFor(clientId_)), [this](const auto&) { render(); });
}

void ClientReviewsSection::render() {
    clearLayoutLater(body_);
    const auto reviews = container_.read(clientReviewsProvider(keyFor(clientId_)));
    const QList<ClientReview>* list = reviews.valueOrNull();
    const bool failed = reviews.hasError() && !list;
    if (!failed && (!list || list->isEmpty())) {
        hide();
        return;
    }
    show();
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("ClientReviewsCard"));
    const ThemeData& theme = AppTheme::current();
    card->setStyleSheet(
        QStringLiteral("#ClientReviewsCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(theme.scheme.surface.name(), theme.scheme.outlineVariant.name())
            .arg(int(12 * theme.radius.scale)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    column->addWidget(header(failed));
    if (!failed) {
        for (const ClientReview& review : *list) column->addWidget(reviewCard(review));
    }
    body_->addWidget(card);
}

QWidget* ClientReviewsSection::header(bool failed) {
    const ThemeData& theme = AppTheme::current();
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(failed ? glyphLabel(Glyph::errorOutline, 20, theme.scheme.error, holder)
                          : glyphLabel(SectionGlyph::starOutline, 20, theme.scheme.primary, holder));
    auto* title = new QLabel(uiText(&AppLocalizations::clientReviews, "Client Reviews"), holder);
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    row->addWidget(title, 1);
    if (failed) {
        auto* retry = headerIconButton(
            Glyph::refresh, uiText(&AppLocalizations::retry, "Retry"),
            [this] { container_.invalidate(clientReviewsProvider(keyFor(clientId_))); }, holder, 20);
        retry->setObjectName(QStringLiteral("ReviewsRetryButton"));
        row->addWidget(retry);
    } else {
        auto* all = headerIconButton(
            Glyph::openInNew, uiText(&AppLocalizations::seeAll, "See All"),
            [] { navigateFromShell(QStringLiteral("/client-reviews"), true); }, holder, 20);
        all->setObjectName(QStringLiteral("ReviewsSeeAllButton"));
        row->addWidget(all);
    }
    return holder;
}

QWidget* ClientReviewsSection::reviewCard(const ClientReview& review) {
    const ThemeData& theme = AppTheme::current();
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("ReviewCard"));
    card->setStyleSheet(QStringLiteral("#ReviewCard { background: %1; border-radius: %2px; }")
                            .arg(theme.scheme.surfaceContainerLow.name())
                            .arg(int(10 * theme.radius.scale)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    if (review.isPending()) {
        auto* pending = new StatusBadge(
            StatusBadgeOptions{.label = uiText(&AppLocalizations::pendingModeration, "Pending moderation"),
                               .variant = BadgeVariant::warning,
                               .size = BadgeSize::small,
                               .icon = Glyph::schedule},
            card);
        pending->setObjectName(QStringLiteral("PendingModerationMark"));
        column->addWidget(pending, 0, Qt::AlignLeft);
    }
    auto* top = new QHBoxLayout();
    top->setSpacing(2);
    for (int i = 1; i <= 5; ++i) {
        top->addWidget(glyphLabel(i <= review.rating ? SectionGlyph::star : SectionGlyph::starOutline, 18,
                                  QColor::fromRgba(kStarColor), card));
    }
    top->addStretch(1);
    if (review.isFeatured) {
        top->addWidget(
            new StatusBadge(StatusBadgeOptions{.label = uiText(&AppLocalizations::featured, "Featured"),
                                               .variant = BadgeVariant::info,
                                               .size = BadgeSize::small,
                                               .icon = SectionGlyph::star},
                            card));
    }
    column->addLayout(top);
    if (const QString comment = review.comment.value_or(QString()).trimmed(); !comment.isEmpty()) {
        auto* text = new QLabel(comment, card);
        text->setWordWrap(true);
        styleLabel(text, TextRole::bodyMedium);
        column->addWidget(text);
    }
    auto* who = new QHBoxLayout();
    who->setSpacing(8);
    QString name = review.clientName.value_or(QString());
    if (name.isEmpty() && review.client) name = review.client->name;
    who->addWidget(UserAvatar::small(name, QString(), card));
    QStringList parts{name};
    parts << QLocale().toString(review.createdAt.toLocal().toQDateTime().date(), QLocale::ShortFormat);
    if (review.project && !review.project->name.isEmpty()) parts << review.project->name;
    auto* meta = new QLabel(parts.join(QStringLiteral(" · ")), card);
    styleLabel(meta, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
    who->addWidget(meta, 1);
    column->addLayout(who);
    QStringList marks;
    if (review.googleClicked)
        marks << uiText(&AppLocalizations::clickedGoogleReviewLink, "Clicked Google review link");
    else if (review.googleInvited)
        marks << uiText(&AppLocalizations::googleReviewInviteSent, "Google review invite sent");
    if (review.supportTicket) marks << QStringLiteral("#") + review.supportTicket->ticketNumber;
    if (!marks.isEmpty()) {
        auto* line = new QLabel(marks.join(QStringLiteral(" · ")), card);
        styleLabel(line, TextRole::labelSmall, theme.scheme.onSurfaceVariant);
        column->addWidget(line);
    }
    return card;
}

}  // namespace hm
