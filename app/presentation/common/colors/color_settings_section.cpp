#include "presentation/common/colors/color_settings_section.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/colors/color_picker_tile.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QFrame* tileCard(ColorPickerTile* tile) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("ColorSettingsCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(tile);
    return card;
}

}  // namespace

ColorSettingsSection::ColorSettingsSection(const QString& title, QList<ColorPickerTile*> tiles,
                                           QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("ColorSettingsSectionTitle"));
    styleLabel(heading, TextRole::titleMedium, {}, QFont::DemiBold);
    heading->setContentsMargins(0, 8, 0, 8);
    column->addWidget(heading);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (qsizetype i = 0; i < tiles.size(); ++i)
        grid->addWidget(tileCard(tiles[i]), int(i / 2), int(i % 2), Qt::AlignTop);
    rows_ = int((tiles.size() + 1) / 2);
    column->addLayout(grid);
}

}  // namespace hm
