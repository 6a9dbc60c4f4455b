#pragma once

#include <QFrame>

namespace hm {

struct SectionCardOptions {
    QString title{};
    char16_t icon = 0;
    QWidget* trailing = nullptr;
    int padding = 16;
    bool boldTitle = true;
    QColor background{};
    QColor titleColor{};
    QString subtitle{};
    QColor accent{};  // a 4-pixel stripe down the leading edge
    bool largeTitle = false;
    bool expand = false;  // the content fills the card's remaining height
};

// The titled card of every form and detail screen.
class SectionCard : public QFrame {
public:
    SectionCard(SectionCardOptions options, QWidget* child, QWidget* parent = nullptr);
};

// The scrolling body of a form: centred, never wider than `maxWidth`, the scroll bar at the window's edge.
class FormColumn : public QWidget {
public:
    FormColumn(QList<QWidget*> children, int maxWidth = 760, int padding = 16, QWidget* parent = nullptr);
    // (available - left/right padding - maxWidth) / 2, at least 0.
    static int sideSpace(int available, int padding, int maxWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* body_;
    int maxWidth_;
    int padding_;
};

}  // namespace hm
