#include "presentation/features/messages/visitor_info_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/live_chat_rules.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

struct VisitorRowPlan {
    QString label;
    char16_t icon;
    std::optional<QString> value;
    bool needsText;  // blank values are left out too, not only missing ones
};

QList<VisitorRowPlan> visitorRowPlans(const Conversation& chat, const AppLocalizations& t) {
    return {{QStringLiteral("Email"), Glyph::emailOutline, chat.visitorEmail(), false},
            {t.phone(), Glyph::phone, chat.visitorPhone(), false},
            {t.page(), Glyph::title, chat.visitorMetadataText("page_title"), true},
            {QStringLiteral("URL"), Glyph::link, chat.visitorMetadataText("page_url"), true},
            {QStringLiteral("Referrer"), Glyph::northEast, chat.visitorMetadataText("referrer"), true},
            {t.language(), Glyph::language, chat.visitorMetadataText("locale"), false},
            {t.timezone(), Glyph::schedule, chat.visitorMetadataText("timezone"), false},
            {t.screen(), Glyph::desktop, chat.visitorMetadataText("screen"), false}};
}

// The rows with something to show.
QList<VisitorRowPlan> shownVisitorRows(const Conversation& chat, const AppLocalizations& t) {
    QList<VisitorRowPlan> shown;
    for (const VisitorRowPlan& row : visitorRowPlans(chat, t))
        if (row.value && !(row.needsText && row.value->trimmed().isEmpty())) shown.append(row);
    return shown;
}

}  // namespace

QList<QPair<QString, QString>> VisitorInfoSheet::rowsFor(const Conversation& chat,
                                                         const AppLocalizations& texts) {
    QList<QPair<QString, QString>> rows;
    for (const VisitorRowPlan& row : shownVisitorRows(chat, texts)) rows.append({row.label, *row.value});
    return rows;
}

VisitorInfoSheet::VisitorInfoSheet(const Conversation& chat, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("visitorInfoSheet"));
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QString name = live_chat::displayName(chat, t);
    setWindowTitle(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 12, 20);
    auto* header = new QHBoxLayout;
    header->addWidget(new UserAvatar(QString(), name, 20, this));
    header->addSpacing(12);
    auto* title = new QLabel(name, this);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::titleMedium, scheme.onSurface, QFont::DemiBold);
    header->addWidget(title, 1);
    auto* close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setIcon(glyphIcon(Glyph::close, 22, scheme.onSurfaceVariant));
    close->setToolTip(t.close());
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    header->addWidget(close);
    column->addLayout(header);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(scheme.outlineVariant.name()));
    column->addWidget(divider);
    bool any = false;
    for (const VisitorRowPlan& row : shownVisitorRows(chat, t)) {
        column->addWidget(new InfoRow(row.label, *row.value, row.icon, {}, this));
        any = true;
    }
    if (!any) {
        auto* none = new QLabel(t.noDataAvailable(), this);
        none->setObjectName(QStringLiteral("visitorNoData"));
        styleLabel(none, TextRole::bodyMedium, scheme.onSurfaceVariant);
        column->addWidget(none);
    }
    column->addStretch(1);
    setMinimumWidth(380);
}

}  // namespace hm
