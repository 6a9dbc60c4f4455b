#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

namespace hm {

// Places a toolbar row's "new record" button: across the whole row below 720 pixels of width, at the
// row's end from 720 on; 56 pixels high either way. The builder is asked again when the side changes.
class WideRowEnd : public QWidget {
public:
    // `minimumSize`: width 0 at the row's end; QWIDGETSIZE_MAX when the view fills the row.
    using Builder = std::function<QWidget*(QWidget* parent, QSize minimumSize)>;

    explicit WideRowEnd(Builder builder, QWidget* parent = nullptr);

    bool fillsRow() const { return fills_; }
    QWidget* view() const { return view_; }
    static bool fillsAt(int width) { return width < 720; }
    // Lays the view out for a width at once.
    void relayoutFor(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Builder builder_;
    QWidget* view_ = nullptr;
    bool fills_ = false;
    bool built_ = false;
};

}  // namespace hm
