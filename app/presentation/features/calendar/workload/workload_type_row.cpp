#include "presentation/features/calendar/workload/workload_type_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/workload_figures.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr QRgb kWorkloadOverRed = 0xFFBF2E28;

QLabel* workloadDot(const QColor& color, int size, QWidget* parent) {
    auto* dot = new QLabel(parent);
    dot->setFixedSize(size, size);
    dot->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(color.name()).arg(size / 2));
    return dot;
}

}  // namespace

WorkloadTypeRow::WorkloadTypeRow(Figures figures, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("workloadTypeRow"));
    const AppLocalizations& t = uiTexts();
    const WorkloadTargetState target = workloadTargetState(figures.sqft, figures.target);
    const QColor muted = hmColors(this)[u"muted"];
    const QColor red = QColor::fromRgba(kWorkloadOverRed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(4);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(workloadDot(figures.color, 10, this));
    QString name = figures.label + QStringLiteral(" (") + QString::number(figures.count) + QLatin1Char(')');
    if (figures.unmeasured >= 1)
        name += QStringLiteral(" \u00b7 ") + t.withoutDrawingShort(figures.unmeasured);
    auto* label = new QLabel(name, this);
    label->setTextFormat(Qt::PlainText);  // company type names
    line->addWidget(label, 1);
    auto* area = new QLabel(formatSqft(figures.sqft), this);
    area->setStyleSheet(
        QStringLiteral("font-weight: 600;%1")
            .arg(target.overTarget ? QStringLiteral(" color: %1;").arg(red.name()) : QString()));
    line->addWidget(area);
    lineText_ = name + QLatin1Char(' ') + area->text();
    if (target.hasTarget) {
        const QString rest = target.overTarget ? t.overTargetBy(formatSqft(figures.sqft - *figures.target))
                                               : t.capacityLeft(formatSqft(*figures.target - figures.sqft));
        auto* note = new QLabel(rest, this);
        styleLabel(note, TextRole::bodySmall, target.overTarget ? red : muted);
        line->addWidget(note);
        lineText_ += QLatin1Char(' ') + rest;
    }
    column->addLayout(line);
    if (!target.hasTarget) return;
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("workloadTargetBar"));
    bar->setRange(0, 1000);
    bar->setValue(int(target.fill * 1000));
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    const int radius = int(scaledRadius(this, 2));
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: %3px; }"
                       " QProgressBar::chunk { background: %2; border-radius: %3px; }")
            .arg(hmColors(this)[u"surface-2"].name(), (target.overTarget ? red : figures.color).name())
            .arg(radius));
    column->addWidget(bar);
}

}  // namespace hm
