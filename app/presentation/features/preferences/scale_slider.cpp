#include "presentation/features/preferences/scale_slider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

int ScaleSlider::badgeIndex(const QList<ScaleStop>& stops, double current) {
    int best = 0;
    for (int i = 0; i < stops.size(); ++i) {
        if (stops[i].value == current) return i;
        const double distance = std::abs(stops[i].value - current);
        const double bestDistance = std::abs(stops[best].value - current);
        if (distance < bestDistance || (distance == bestDistance && stops[i].value > stops[best].value))
            best = i;
    }
    return best;
}

int ScaleSlider::positionIndex(const QList<ScaleStop>& stops, double current) {
    for (int i = 0; i < stops.size(); ++i)
        if (stops[i].value == current) return i;
    return 0;
}

ScaleSlider::ScaleSlider(char16_t icon, QList<ScaleStop> stops, std::function<void(double)> onChanged,
                         const QString& title, double current, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ScaleSlider"));
    std::sort(stops.begin(), stops.end(),
              [](const ScaleStop& a, const ScaleStop& b) { return a.value < b.value; });
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor muted = hmColors()[u"muted"];
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* glyph = new QLabel;
    glyph->setPixmap(glyphPixmap(icon, 20, muted));
    header->addWidget(glyph);
    auto* heading = new QLabel(title);
    styleLabel(heading, TextRole::bodyLarge);
    header->addWidget(heading, 1);
    auto* badge = new QLabel(stops.isEmpty() ? QString() : stops[badgeIndex(stops, current)].label);
    badge->setObjectName(QStringLiteral("ScaleBadge"));
    badge->setFont(textFont(TextRole::labelMedium));
    badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px; padding: 2px 8px;")
                             .arg(scheme.primaryContainer.name(), scheme.onPrimaryContainer.name())
                             .arg(int(scaledRadius(this, 8))));
    header->addWidget(badge);
    column->addLayout(header);

    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, std::max<int>(0, int(stops.size()) - 1));
    slider->setPageStep(1);
    slider->setSingleStep(1);
    slider->setTickPosition(QSlider::NoTicks);
    const int position = positionIndex(stops, current);
    slider->setValue(position);
    connect(slider, &QSlider::valueChanged, this, [stops, onChanged, position](int index) {
        if (index != position && index >= 0 && index < stops.size()) onChanged(stops[index].value);
    });
    column->addWidget(slider);

    auto* labels = new QHBoxLayout;
    labels->setSpacing(0);
    const int shown = positionIndex(stops, current);
    const bool exact =
        std::any_of(stops.begin(), stops.end(), [current](const ScaleStop& s) { return s.value == current; });
    for (int i = 0; i < stops.size(); ++i) {
        auto* label = new QLabel(stops[i].label);
        const bool isCurrent = exact && i == shown;
        QFont font = label->font();
        font.setPixelSize(10);
        font.setBold(isCurrent);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: %1;").arg((isCurrent ? scheme.primary : muted).name()));
        const Qt::Alignment align = i == 0                  ? Qt::AlignLeft
                                    : i == stops.size() - 1 ? Qt::AlignRight
                                                            : Qt::AlignHCenter;
        label->setAlignment(align);
        labels->addWidget(label, 1);
    }
    column->addLayout(labels);
}

}  // namespace hm
