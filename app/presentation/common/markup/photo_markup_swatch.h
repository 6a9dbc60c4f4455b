#pragma once

#include <QPushButton>

namespace hm {

// A colour choice of the markup editor: a disc inside a ring that is white while it is the chosen colour.
class PhotoMarkupSwatch : public QPushButton {
public:
    PhotoMarkupSwatch(QRgb color, const QString& accessibleLabel, QWidget* parent);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb color_;
    bool selected_ = false;
};

}  // namespace hm
