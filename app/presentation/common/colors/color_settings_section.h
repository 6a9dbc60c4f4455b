#pragma once

#include <QList>
#include <QWidget>

namespace hm {

class ColorPickerTile;

// A titled grid of colour tiles, two to a row, each on its own card; an odd last tile leaves the right half
// empty.
class ColorSettingsSection : public QWidget {
public:
    ColorSettingsSection(const QString& title, QList<ColorPickerTile*> tiles, QWidget* parent = nullptr);

    int rowCount() const { return rows_; }

private:
    int rows_ = 0;
};

}  // namespace hm
