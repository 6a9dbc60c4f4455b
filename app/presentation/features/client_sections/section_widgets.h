#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace hm {

// Small building blocks the client page's sections share.

// A row or tile that reacts to a click anywhere on it; clicks on its own buttons stay theirs.
class ClickableFrame : public QFrame {
public:
    ClickableFrame(std::function<void()> onClick, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
};

// A flat icon button for a card header ("Add Address", "See All").
QToolButton* headerIconButton(char16_t icon, const QString& tooltip, std::function<void()> onPressed,
                              QWidget* parent, int size = 22);
// The colour at `alpha` opacity as a style-sheet value ("rgba(r,g,b,a)").
QString cssRgba(QColor color, double alpha);
// A label showing one icon glyph.
QLabel* glyphLabel(char16_t icon, int size, const QColor& color, QWidget* parent);
// A card body's failure line: an error icon and `text`, centred, in the error colour.
QWidget* centeredErrorLine(const QString& text, const QString& objectName, QWidget* parent);
// The centred wait mark of a card body.
QWidget* centeredLoader(QWidget* parent, int size = 28);
// The icon on a rounded square tinted with its colour (`tint` is the square's opacity).
QWidget* tintedIconSquare(char16_t icon, const QColor& color, QWidget* parent, int side = 36,
                          double tint = 0.12);
// A small text button (Retry, Show less).
QToolButton* textButton(const QString& text, std::function<void()> onPressed, QWidget* parent);

// One entry of a record's action menu, chosen by its value.
struct RecordMenuEntry {
    QString value;
    char16_t icon = 0;
    QString label;
    bool destructive = false;
};
// Builds the menu of `entries`; choosing one calls `onChosen` with its value. The caller pops it up.
QMenu* recordMenu(const QList<RecordMenuEntry>& entries, std::function<void(const QString&)> onChosen,
                  QWidget* parent);
// A "more" button that opens that menu, rebuilt from `entries` each time it opens.
QToolButton* recordMenuButton(std::function<QList<RecordMenuEntry>()> entries,
                              std::function<void(const QString&)> onChosen, QWidget* parent);

}  // namespace hm
