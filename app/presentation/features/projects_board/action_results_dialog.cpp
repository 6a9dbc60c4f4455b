#include "presentation/features/projects_board/action_results_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

char16_t actionResultGlyph(const QString& type) {
    if (type == u"notify_client") return 0xe0be;    // mail_outline
    if (type == u"notify_team") return 0xf233;      // groups
    if (type == u"create_activity") return 0xe878;  // event
    if (type == u"send_email") return 0xf16a;       // forward_to_inbox
    if (type == u"send_contract") return 0xe873;    // description
    if (type == u"update_field") return 0xe26c;     // edit_note
    if (type == u"request_review") return 0xe83a;   // star_outline
    return 0xea0b;                                  // bolt
}

}  // namespace

QString ActionResultsDialog::actionLabel(const QString& type) {
    const AppLocalizations& t = uiTexts();
    if (type == u"notify_client") return t.notifyClient();
    if (type == u"notify_team") return t.notifyTeam();
    if (type == u"create_activity") return t.createScheduledActivity();
    if (type == u"send_email") return t.sendEmail();
    if (type == u"send_contract") return t.sendContract();
    if (type == u"update_field") return t.updateFields();
    if (type == u"request_review") return t.requestReview();
    return type;
}

bool ActionResultsDialog::worthShowing(const std::vector<ActionResult>& results) {
    const bool allSkipped = std::all_of(results.begin(), results.end(),
                                        [](const ActionResult& result) { return result.isSkipped(); });
    const bool anyError = std::any_of(results.begin(), results.end(),
                                      [](const ActionResult& result) { return result.isError(); });
    return !allSkipped || anyError;
}

void ActionResultsDialog::showResults(QWidget* parent, const std::vector<ActionResult>& results) {
    if (!worthShowing(results)) return;
    auto* dialog = new ActionResultsDialog(results, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

ActionResultsDialog::ActionResultsDialog(std::vector<ActionResult> results, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ActionResultsDialog"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const bool anyError = std::any_of(results.begin(), results.end(),
                                      [](const ActionResult& result) { return result.isError(); });
    const bool allSuccess = std::all_of(results.begin(), results.end(),
                                        [](const ActionResult& result) { return result.isSuccess(); });
    setWindowTitle(anyError ? t.workflowActionsPartialTitle() : t.workflowActionsSuccessTitle());
    setMaximumWidth(560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    auto* titleRow = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(allSuccess ? Glyph::checkCircleOutline : Glyph::warningAmber, 24,
                                allSuccess ? colors[u"primary"] : colors[u"danger"]));
    titleRow->addWidget(icon);
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("actionResultsTitle"));
    styleLabel(title, TextRole::titleMedium, colors[u"ink"], 600);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);
    for (const ActionResult& result : results) {
        auto* row = new QFrame(this);
        row->setObjectName(QStringLiteral("actionResultRow"));
        const QColor tint = QColor::fromRgba(result.isError() ? 0xFFF44336 : 0xFF4CAF50);
        row->setStyleSheet(
            QStringLiteral("#actionResultRow { background: %1; border: 1px solid %2; border-radius: 10px; }")
                .arg(AppColors::css(AppColors::withAlpha(tint, 0.08)),
                     AppColors::css(AppColors::withAlpha(tint, 0.3))));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 12, 12, 12);
        line->setSpacing(8);
        auto* status = new QLabel(row);
        status->setPixmap(glyphPixmap(result.isError() ? Glyph::errorOutline : Glyph::checkCircleOutline, 20,
                                      result.isError() ? colors[u"danger"] : colors[u"primary"]));
        line->addWidget(status, 0, Qt::AlignTop);
        auto* kind = new QLabel(row);
        kind->setPixmap(glyphPixmap(actionResultGlyph(result.type), 18, colors[u"muted"]));
        line->addWidget(kind, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* label = new QLabel(actionLabel(result.type), row);
        styleLabel(label, TextRole::labelMedium, colors[u"ink"], 600);
        texts->addWidget(label);
        if (!result.message.isEmpty()) {
            auto* message = new QLabel(result.message, row);
            message->setTextFormat(Qt::PlainText);
            message->setWordWrap(true);
            styleLabel(message, TextRole::bodySmall, result.isError() ? colors[u"danger"] : colors[u"muted"]);
            texts->addWidget(message);
        }
        line->addLayout(texts, 1);
        layout->addWidget(row);
    }
    auto* close = new QPushButton(t.close(), this);
    close->setObjectName(QStringLiteral("actionResultsClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace hm
