#pragma once

#include <QLayout>
#include <QList>

namespace hm {

// Cards of differing heights packed column by column: each card goes under the column that is shortest so
// far. The layout is as tall as its tallest column and never scrolls by itself.
class ClientMasonryLayout : public QLayout {
public:
    ClientMasonryLayout(QWidget* parent, int columns, int spacing);
    ~ClientMasonryLayout() override;

    // floor((width - 48 + 16) / 396) kept within 1..4: the page's padding taken off, one gap given back.
    static int columnsFor(int width);

    int columns() const { return columns_; }
    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    int place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int columns_;
    int spacing_;
};

}  // namespace hm
