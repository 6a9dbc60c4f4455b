#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;

namespace hm {

// A list screen's header blocks above its body. On windows from 600 pixels they stay put; on narrower
// ones they scroll away with the body (the body's own scrolling first moves the headers out of view).
class ScrollAwayHeader : public QWidget {
public:
    // Null entries in `headers` are allowed and skipped.
    ScrollAwayHeader(QList<QWidget*> headers, QWidget* body, QWidget* parent = nullptr);

    bool headersScroll() const { return scrolling_; }
    int headerCount() const { return static_cast<int>(headers_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild(bool scrolling);

    QList<QWidget*> headers_;
    QWidget* body_;
    QWidget* headerColumn_ = nullptr;
    QScrollArea* outer_ = nullptr;
    bool scrolling_ = false;
    bool built_ = false;
    QWidget* watched_ = nullptr;
};

}  // namespace hm
