#include "presentation/features/today/today_day_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"
#include "l10n/app_localizations.h"
#include "presentation/common/selectors/activity_type_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/today/today_lines.h"
#include "presentation/shell/marks/hm_status.h"
#include "presentation/shell/marks/hm_tag.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

// Overpass with tabular figures and a slashed zero, so times line up down the list.
QFont overpass(int size, int weight) {
    QFont font(QStringLiteral("Overpass"));
    font.setPixelSize(size);
    font.setWeight(QFont::Weight(weight));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    font.setFeature(QFont::Tag("tnum"), 1);
    font.setFeature(QFont::Tag("zero"), 1);
#endif
    return font;
}

}  // namespace

TodayDayRow::StatusLook TodayDayRow::statusLook(ScheduledActivityStatus status) {
    QString name = QStringLiteral("scheduled");
    switch (status) {
        case ScheduledActivityStatus::completed:
            name = QStringLiteral("completed");
            break;
        case ScheduledActivityStatus::inProgress:
            name = QStringLiteral("inProgress");
            break;
        case ScheduledActivityStatus::cancelled:
            name = QStringLiteral("cancelled");
            break;
        case ScheduledActivityStatus::autoSchedule:
            name = QStringLiteral("autoSchedule");
            break;
        case ScheduledActivityStatus::unassigned:
            name = QStringLiteral("unassigned");
            break;
        case ScheduledActivityStatus::notStarted:
            name = QStringLiteral("notStarted");
            break;
        case ScheduledActivityStatus::scheduled:
        case ScheduledActivityStatus::confirmed:
            break;
    }
    const ActivityStatusMark mark = TodayLines::status(name, AppLocalizations::of());
    return {mark.text, mark.token};
}

TodayDayRow::TodayDayRow(const ScheduledActivity& activity, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("TodayDayRow"));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(56);
    const HmColors& colors = hmColors(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 12, 0, 13);  // 12 around the content, 1 more for the bottom line
    row->setSpacing(0);

    time_ = new QLabel(TodayLines::timeOf(activity));
    time_->setObjectName(QStringLiteral("TodayRowTime"));
    time_->setFixedWidth(52);
    time_->setFont(overpass(16, 700));
    time_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::css(colors[u"ink"])));
    row->addWidget(time_, 0, Qt::AlignVCenter);
    row->addSpacing(12);

    const std::optional<Project>& project = activity.project;
    if (project && project->code && !project->code->isEmpty()) {
        tag_ = new HmTag(*project->code);
        row->addWidget(tag_, 0, Qt::AlignVCenter);
        row->addSpacing(12);
    }

    QString title;
    if (project) {
        const AppLocalizations& texts = uiTexts();
        ProjectTexts projectTexts;
        projectTexts.translateProjectType = [&texts](const QString& name, bool isSystem) {
            return texts.translateProjectType(name, isSystem);
        };
        title = localizedTitle(*project, projectTexts);
    } else {
        title = activityTypeLabel(activity.type);
    }
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("TodayRowTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setFont(overpass(16, 600));
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::css(colors[u"ink"])));
    title_->setMinimumWidth(0);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fullTitle_ = title;
    title_->setText(title);
    title_->setToolTip(title);
    row->addWidget(title_, 1, Qt::AlignVCenter);

    row->addSpacing(12);
    const StatusLook look = statusLook(activity.status);
    status_ = new HmStatus(look.label, colors[QStringView(look.token)]);
    row->addWidget(status_, 0, Qt::AlignVCenter);
}

QString TodayDayRow::timeText() const {
    return time_->text();
}

QString TodayDayRow::shownTitle() const {
    return title_->text();
}

void TodayDayRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Lay the title out at the width it got; whatever would go past the second line is cut with an ellipsis.
    const int width = title_->width();
    if (width <= 0) return;
    QTextLayout layout(fullTitle_, title_->font());
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    QTextLine second = layout.createLine();
    QString shown = fullTitle_;
    if (second.isValid()) {
        second.setLineWidth(width);
        if (second.textStart() + second.textLength() < fullTitle_.size()) {
            const QString rest = fullTitle_.mid(second.textStart());
            shown = fullTitle_.left(second.textStart()).trimmed() + u'\n' +
                    QFontMetrics(title_->font()).elidedText(rest, Qt::ElideRight, width);
        }
    }
    layout.endLayout();
    if (title_->text() != shown) title_->setText(shown);
}

void TodayDayRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), hmColors(this)[u"line"]);
}

void TodayDayRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace hm
