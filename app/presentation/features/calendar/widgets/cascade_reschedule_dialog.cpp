#include "presentation/features/calendar/widgets/cascade_reschedule_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/utils/date_format_context.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLabel* cascadePlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // follower labels come from the backend
    label->setWordWrap(true);
    return label;
}

QWidget* cascadeFollowerRow(const CascadeChange& change, bool showNewDate, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("cascadeFollowerRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(0);
    column->addWidget(cascadePlainLabel(change.label, row));
    QString dates = CascadeRescheduleDialog::followerDateText(change.oldDate);
    if (showNewDate)
        dates += QStringLiteral("  \u2192  ") + CascadeRescheduleDialog::followerDateText(change.newDate);
    auto* when = cascadePlainLabel(dates, row);
    styleLabel(when, TextRole::bodySmall);
    column->addWidget(when);
    return row;
}

}  // namespace

CascadeRescheduleDialog::CascadeRescheduleDialog(CascadePlan plan, QDate newDate, QString label,
                                                 CascadePlanFetch fetch, QWidget* parent)
    : QDialog(parent), plan_(std::move(plan)), fetch_(std::move(fetch)) {
    setObjectName(QStringLiteral("cascadeDialog"));
    const QString title = uiText(&L::cascadeTitle, "Reschedule the following activities?");
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    styleLabel(heading, TextRole::titleMedium);
    outer->addWidget(heading);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedWidth(420);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 8, 0);
    const QString day = date_text::withSkeleton(QDateTime(newDate, QTime(0, 0)), uiTexts().locale().tag(),
                                                QStringLiteral("yMMMd"));
    auto* question = cascadePlainLabel(uiTexts().cascadeQuestion(label, day), body);
    question->setObjectName(QStringLiteral("cascadeQuestion"));
    column->addWidget(question);
    keepGaps_ = new QRadioButton(uiText(&L::cascadeModeKeepGaps, "Keep current spacing"), body);
    workflow_ = new QRadioButton(uiText(&L::cascadeModeWorkflow, "Use the company's standard flow"), body);
    keepGaps_->setChecked(true);
    connect(keepGaps_, &QRadioButton::clicked, this, [this] { chooseMode(QStringLiteral("preserve_gaps")); });
    connect(workflow_, &QRadioButton::clicked, this,
            [this] { chooseMode(QStringLiteral("recompute_workflow")); });
    column->addWidget(keepGaps_);
    column->addWidget(workflow_);
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    progress_ = new QProgressBar(body);
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(4);
    progress_->hide();
    column->addWidget(progress_);
    rows_ = new QVBoxLayout;
    column->addLayout(rows_);
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* skip = buttons->addButton(uiText(&L::cascadeSkip, "Keep as is"), QDialogButtonBox::RejectRole);
    skip->setProperty("hmVariant", QStringLiteral("text"));
    apply_ = buttons->addButton(uiText(&L::cascadeApply, "Reschedule all"), QDialogButtonBox::AcceptRole);
    apply_->setObjectName(QStringLiteral("primaryButton"));
    connect(skip, &QPushButton::clicked, this, [this] {
        keptAsIs_ = true;
        reject();
    });
    connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(buttons);
    showPlan();
}

QString CascadeRescheduleDialog::followerDateText(const QString& text) {
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid() || (text.size() > 10 && text[10] != QLatin1Char('T') && text[10] != QLatin1Char(' ')))
        return text;
    return date_text::withSkeleton(QDateTime(date, QTime(0, 0)), uiTexts().locale().tag(),
                                   QStringLiteral("yMMMd"));
}

void CascadeRescheduleDialog::chooseMode(const QString& mode) {
    mode_ = mode;
    keepGaps_->setChecked(mode == QLatin1String("preserve_gaps"));
    workflow_->setChecked(mode == QLatin1String("recompute_workflow"));
    refreshPlan();
}

void CascadeRescheduleDialog::setIncluded(const QString& followerId, bool included) {
    included_.removeAll(followerId);
    if (included) included_.append(followerId);
    refreshPlan();
}

CascadeRescheduleResult CascadeRescheduleDialog::answer() const {
    return CascadeRescheduleResult{true, mode_, included_};
}

void CascadeRescheduleDialog::refreshPlan() {
    const int request = ++requestCounter_;
    loading_ = true;
    showPlan();
    fetchPlan(request, mode_, included_);
}

QCoro::Task<> CascadeRescheduleDialog::fetchPlan(int request, QString mode, QStringList ids) {
    const QPointer<CascadeRescheduleDialog> self(this);
    if (!fetch_) co_return;
    auto fetched = fetch_(std::move(mode), std::move(ids));
    const std::optional<CascadePlan> answer = co_await std::move(fetched);
    // An older dry run that answers late would show a plan for choices no longer made.
    if (!self || request != requestCounter_) co_return;
    if (answer) plan_ = *answer;
    loading_ = false;
    showPlan();
}

void CascadeRescheduleDialog::showPlan() {
    progress_->setVisible(loading_);
    apply_->setEnabled(!loading_);
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    QWidget* host = rows_->parentWidget();
    for (const CascadeChange& change : plan_.changes)
        rows_->addWidget(cascadeFollowerRow(change, true, host));
    const std::vector<CascadeChange> awaiting = plan_.confirmedAwaiting();
    if (!awaiting.empty()) {
        auto* header = new QLabel(
            uiText(&L::cascadeConfirmedHeader, "Confirmed by the client \u2014 pick which to move"), host);
        styleLabel(header, TextRole::titleSmall);
        rows_->addWidget(header);
        for (const CascadeChange& change : awaiting) {
            auto* box =
                new QCheckBox(change.label + QLatin1Char('\n') + followerDateText(change.oldDate), host);
            box->setObjectName(QStringLiteral("cascadeConfirmed:") + change.id);
            box->setChecked(included_.contains(change.id));
            const QString id = change.id;
            connect(box, &QCheckBox::toggled, this, [this, id](bool on) { setIncluded(id, on); });
            rows_->addWidget(box);
        }
    }
    const std::vector<CascadeChange> locked = plan_.locked();
    if (!locked.empty()) {
        auto* header = new QLabel(uiText(&L::cascadeLockedHeader, "Won't be moved"), host);
        styleLabel(header, TextRole::titleSmall);
        rows_->addWidget(header);
        for (const CascadeChange& change : locked) {
            QWidget* row = cascadeFollowerRow(change, false, host);
            row->setEnabled(false);
            rows_->addWidget(row);
        }
    }
}

QCoro::Task<std::optional<CascadeRescheduleResult>> showCascadeRescheduleDialog(
    QString activityId, QWidget* context, CascadePlan plan, QDate newDate, std::optional<QString> newTime,
    QString label, state::ProviderContainer& container) {
    state::ProviderContainer* store = &container;
    CascadePlanFetch fetch = [store, activityId, newDate, newTime](
                                 QString mode, QStringList ids) -> QCoro::Task<std::optional<CascadePlan>> {
        auto preview = rescheduleCascadePreview(*store, activityId, mode, newDate, newTime, ids);
        co_return co_await std::move(preview);
    };
    auto* dialog = new CascadeRescheduleDialog(std::move(plan), newDate, std::move(label), std::move(fetch),
                                               context ? context->window() : nullptr);
    // Read when the user decides, before the dialog goes.
    auto picked = std::make_shared<std::optional<CascadeRescheduleResult>>();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, picked](int outcome) {
        if (outcome == QDialog::Accepted)
            *picked = dialog->answer();
        else if (dialog->keptAsIs())
            *picked = CascadeRescheduleResult{};
    });
    auto shown = runDialog(dialog);
    co_await std::move(shown);
    co_return *picked;
}

}  // namespace hm
