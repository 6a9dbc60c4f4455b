#include "presentation/features/audit_log/audit_log_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "core/utils/date_format_context.h"
#include "core/utils/locale_id.h"
#include "data/json/json.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QString valueText(const std::optional<JsonValue>& value) {
    if (!value || value->isNull()) return QStringLiteral("—");
    if (value->get().is_string()) return QString::fromStdString(value->get().get<std::string>());
    return QString::fromStdString(value->get().dump());
}

}  // namespace

namespace audit_log {

AuditLogTile::AuditLogTile(const AuditLog& log, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AuditLogTile"));
    const HmColors& colors = hmColors();
    const QString event = log.event.value_or(QString());
    const QColor tint = event == QStringLiteral("created")   ? colors[u"success"]
                        : event == QStringLiteral("updated") ? colors[u"info"]
                        : event.isEmpty()                    ? colors[u"muted"]
                                                             : colors[u"danger"];
    const char16_t icon = event == QStringLiteral("created")   ? Glyph::add
                          : event == QStringLiteral("updated") ? Glyph::edit
                          : event.isEmpty()                    ? Glyph::history
                                                               : Glyph::deleteOutline;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    auto* badge = new QLabel;
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    QColor wash = tint;
    wash.setAlpha(30);
    badge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 16px;").arg(wash.name(QColor::HexArgb)));
    badge->setPixmap(glyphPixmap(icon, 18, tint));
    row->addWidget(badge, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QString headline = log.description.value_or(QString());
    if (headline.isEmpty()) headline = event;
    const QString subject = log.subjectLabel && !log.subjectLabel->isEmpty()
                                ? log.subjectType + QStringLiteral(" · ") + *log.subjectLabel
                                : log.subjectType;
    auto* title = new QLabel(headline.isEmpty() ? subject : headline);
    title->setWordWrap(true);
    styleLabel(title, TextRole::bodyLarge, {}, QFont::Medium);
    texts->addWidget(title);
    if (!headline.isEmpty()) {
        auto* subjectLabel = new QLabel(subject);
        styleLabel(subjectLabel, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(subjectLabel);
    }
    for (const AuditChange& change : log.changes()) {
        auto* line = new QLabel(change.field + QStringLiteral(": ") + valueText(change.oldValue) +
                                QStringLiteral(" → ") + valueText(change.newValue));
        line->setWordWrap(true);
        styleLabel(line, TextRole::bodySmall);
        texts->addWidget(line);
    }
    const QString when = DateFormatContext::fromLocale(LocaleId::fromLocale(QLocale()))
                             .formatShortDateWithTime(log.createdAt.toLocal().toQDateTime());
    auto* meta =
        new QLabel(log.causerName.value_or(uiText(&L::unknown, "Unknown")) + QStringLiteral(" · ") + when);
    styleLabel(meta, TextRole::labelSmall, colors[u"muted"]);
    texts->addWidget(meta);
    row->addLayout(texts, 1);
}

}  // namespace audit_log
}  // namespace hm
