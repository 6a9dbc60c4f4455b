#include "presentation/features/crew_time/punch_dialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "l10n/time_l10n.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kPunchTextLimit = 500;

QString jobRowSubtitle(const AppLocalizations& t, const NearbyJob& job) {
    const std::optional<int> accuracy =
        job.accuracyMetres ? std::optional<int>(int(*job.accuracyMetres)) : std::nullopt;
    if (!job.distanceMetres) return accuracy ? t.tcNoPin() : t.tcNoFix();
    const int distance = int(*job.distanceMetres);
    return job.inside == true ? TimeL10n::tcInside(t, distance, accuracy)
                              : TimeL10n::tcAway(t, distance, accuracy);
}

char16_t jobRowGlyph(const NearbyJob& job) {
    if (!job.distanceMetres) return Glyph::locationOff;
    return job.inside == true ? Glyph::whereToVote : Glyph::locationOn;
}

// One tappable row of the job sheet: icon, title and a muted second line.
QPushButton* jobSheetRow(const QString& key, char16_t glyph, const QColor& glyphColor, const QString& title,
                         const QString& subtitle, QWidget* parent) {
    auto* row = new QPushButton(parent);
    row->setObjectName(key);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(56);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 6, 16, 6);
    line->setSpacing(16);
    auto* icon = new QLabel(row);
    icon->setPixmap(glyphPixmap(glyph, 24, glyphColor));
    line->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(row);
    name->setTextFormat(Qt::PlainText);
    name->setText(QFontMetrics(name->font()).elidedText(title, Qt::ElideRight, 420));
    styleLabel(name, TextRole::bodyLarge);
    texts->addWidget(name);
    if (!subtitle.isEmpty()) {
        auto* second = new QLabel(subtitle, row);
        second->setTextFormat(Qt::PlainText);
        styleLabel(second, TextRole::bodySmall, hmColors(parent)[u"muted"]);
        texts->addWidget(second);
    }
    line->addLayout(texts, 1);
    for (QLabel* label : row->findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return row;
}

}  // namespace

QCoro::Task<std::optional<JobChoice>> PunchDialogs::pickJob(QWidget* context, QList<NearbyJob> jobs) {
    QPointer<QWidget> self(context);
    const AppLocalizations& t = uiTexts();
    auto builder = [jobs, &t](AppBottomSheet* sheet) -> QWidget* {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 16);
        column->addWidget(AppBottomSheet::dragHandle(body), 0, Qt::AlignHCenter);
        auto* title = new QLabel(t.tcPickJob(), body);
        styleLabel(title, TextRole::titleLarge);
        title->setContentsMargins(16, 4, 16, 8);
        column->addWidget(title);
        const HmColors& colors = hmColors(body);
        for (int i = 0; i < jobs.size(); ++i) {
            const NearbyJob& job = jobs[i];
            const QColor tint = !job.distanceMetres  ? colors[u"ink"]
                                : job.inside == true ? colors[u"primary"]
                                                     : colors[u"danger"];
            QPushButton* row = jobSheetRow(QStringLiteral("tc-job-") + job.id, jobRowGlyph(job), tint,
                                           job.title, jobRowSubtitle(t, job), body);
            QObject::connect(row, &QPushButton::clicked, sheet, [sheet, i] { sheet->finish(QVariant(i)); });
            column->addWidget(row);
        }
        QPushButton* none = jobSheetRow(QStringLiteral("tc-no-job"), Glyph::localShipping, colors[u"ink"],
                                        t.tcNoJob(), {}, body);
        QObject::connect(none, &QPushButton::clicked, sheet, [sheet] { sheet->finish(QVariant(-1)); });
        column->addWidget(none);
        column->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(body);
        return scroll;
    };
    const std::optional<QVariant> picked = co_await AppBottomSheet::show(context, builder, 0.8, false);
    if (!self || !picked) co_return std::nullopt;
    const int index = picked->toInt();
    if (index < 0 || index >= jobs.size()) co_return JobChoice{};
    const NearbyJob job = jobs[index];
    JobChoice choice{std::nullopt, job.id, job.title};
    if (job.enabled && job.inside == false) {
        const std::optional<QString> reason = co_await askText(context, t.tcOutsideHint(), t.tcOutsideTitle(),
                                                               QStringLiteral("clock:outside-fence"), true);
        if (!self || !reason) co_return std::nullopt;
        choice.outsideReason = *reason;
    }
    co_return choice;
}

QCoro::Task<std::optional<QString>> PunchDialogs::askText(QWidget* context, QString hint, QString title,
                                                          QString draftKey, bool required) {
    // Field mode is off, so the draft service hands out an empty field whatever the key.
    Q_UNUSED(draftKey);
    if (!context) co_return std::nullopt;
    QPointer<QWidget> self(context);
    const AppLocalizations& t = uiTexts();
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("tc-text-dialog"));
    dialog->setWindowTitle(title);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    auto* heading = new QLabel(title, dialog);
    heading->setWordWrap(true);
    styleLabel(heading, TextRole::titleLarge);
    column->addWidget(heading);
    auto* field = new QPlainTextEdit(dialog);
    field->setObjectName(QStringLiteral("tc-text"));
    field->setPlaceholderText(hint);
    field->setFixedHeight(QFontMetrics(field->font()).lineSpacing() * 3 + 16);
    column->addWidget(field);
    auto* counter = new QLabel(QStringLiteral("0/%1").arg(kPunchTextLimit), dialog);
    styleLabel(counter, TextRole::labelSmall, hmColors(dialog)[u"muted"]);
    column->addWidget(counter, 0, Qt::AlignRight);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(t.cancel(), dialog);
    cancel->setMinimumSize(56, 56);
    auto* save = new QPushButton(t.tcSave(), dialog);
    save->setObjectName(QStringLiteral("tc-text-ok"));
    save->setMinimumSize(56, 56);
    save->setDefault(true);
    stylePunchButton(save, hmColors(dialog)[u"primary"], true);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    const auto refresh = [field, counter, save, required] {
        QString text = field->toPlainText();
        if (text.size() > kPunchTextLimit) {
            text.truncate(kPunchTextLimit);
            QSignalBlocker block(field);
            field->setPlainText(text);
            field->moveCursor(QTextCursor::End);
        }
        counter->setText(QStringLiteral("%1/%2").arg(text.size()).arg(kPunchTextLimit));
        save->setEnabled(!required || !text.trimmed().isEmpty());
    };
    QObject::connect(field, &QPlainTextEdit::textChanged, dialog, refresh);
    refresh();
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
    field->setFocus();
    QPointer<QDialog> guard(dialog);
    std::optional<QString> typed;
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [&typed, field] { typed = field->toPlainText().trimmed(); });
    const int code = co_await runDialog(dialog);
    if (!self || code != QDialog::Accepted) co_return std::nullopt;
    co_return typed;
}

QCoro::Task<std::optional<PunchFields>> PunchDialogs::askInjury(QWidget* context,
                                                                std::optional<QString> name) {
    if (!context) co_return std::nullopt;
    QPointer<QWidget> self(context);
    const AppLocalizations& t = uiTexts();
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("tc-injury-dialog"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);
    auto* icon = new QLabel(dialog);
    icon->setPixmap(glyphPixmap(Glyph::healthAndSafety, 40, hmColors(dialog)[u"ink"]));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(name ? t.tcInjuryAsk(*name) : t.tcInjuryTitle(), dialog);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* yes = new QPushButton(name ? t.tcYes() : t.tcInjuryYes(), dialog);
    yes->setObjectName(QStringLiteral("tc-injury-yes"));
    yes->setMinimumHeight(56);
    stylePunchButton(yes, hmColors(dialog)[u"danger"], false);
    auto* no = new QPushButton(t.tcInjuryNo(), dialog);
    no->setObjectName(QStringLiteral("tc-injury-no"));
    no->setMinimumHeight(56);
    stylePunchButton(no, hmColors(dialog)[u"primary"], true);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch(1);
    column->addLayout(buttons);
    constexpr int kHurt = 2;
    QObject::connect(yes, &QPushButton::clicked, dialog, [dialog] { dialog->done(kHurt); });
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::accept);
    const int code = co_await runDialog(dialog);
    if (!self || code == QDialog::Rejected) co_return std::nullopt;
    if (code != kHurt) co_return PunchFields{{QStringLiteral("injury"), QStringLiteral("no")}};
    PunchFields answer{{QStringLiteral("injury"), QStringLiteral("yes")}};
    const std::optional<QString> note = co_await askText(context, t.tcInjuryNote(), t.tcInjuryTitle());
    if (note && !note->isEmpty()) answer.append({QStringLiteral("injury_note"), *note});
    co_return answer;
}

}  // namespace hm
