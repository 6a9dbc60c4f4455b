#pragma once

#include <QLabel>

namespace hm {

// A plain-text label cut with an ellipsis on `maxLines` lines at whatever width it gets; the full text
// stays available as its tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr, int maxLines = 1);

    void setFullText(const QString& text);
    const QString& fullText() const { return full_; }
    bool isElided() const { return text() != full_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString full_;
    int maxLines_;
};

}  // namespace hm
