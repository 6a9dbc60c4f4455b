#pragma once

#include <QWidget>
#include <functional>

namespace hm {

// One labelled colour stored as hex text: its swatch, its code, and an edit button. The colour changes only
// through the shared colour picker dialog; the tile keeps no colour of its own beyond what it was given.
class ColorPickerTile : public QWidget {
    Q_OBJECT
public:
    ColorPickerTile(QString label, QString hex, std::function<void(const QString&)> onChanged,
                    QWidget* parent = nullptr);

    const QString& hex() const { return hex_; }
    // Opens the picker with the current colour; its choice goes to the change action.
    void openPicker();

    // Replaces the dialog (tests answer it without a window).
    using Opener = std::function<void(QWidget* context, const QString& hex,
                                      std::function<void(const QString&)> onChosen)>;
    static void setOpener(Opener opener);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString hex_;
    std::function<void(const QString&)> onChanged_;
};

}  // namespace hm
