#pragma once

#include <QWidget>

namespace hm {

// What a card form has typed so far; the preview shows it as typed and checks nothing.
struct CardPreviewData {
    QString number;
    QString holderName;
    QString expiryMonth;
    QString expiryYear;  // two or four digits
};

// A live picture of the payment card being entered: the brand's colours and mark, a chip, the number,
// the holder and the expiry. Display only; the caller rebuilds it (setData) on every keystroke.
class CardPreview : public QWidget {
    Q_OBJECT

public:
    explicit CardPreview(CardPreviewData data = {}, QWidget* parent = nullptr);

    void setData(CardPreviewData data);
    const CardPreviewData& data() const { return data_; }

    // The texts as drawn, for the form and its tests.
    QString brand() const;
    QString brandMark() const;
    QString numberText() const;
    QString holderText() const;
    QString expiryText() const;
    // The gradient's first and last colours for the detected brand.
    QColor gradientStart() const;
    QColor gradientEnd() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF cardRect() const;

    CardPreviewData data_;
};

}  // namespace hm
