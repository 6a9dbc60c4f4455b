#pragma once

#include <QLayout>
#include <QList>
#include <functional>

namespace hm {

// Lays its items out in lines that wrap by width, the free space of each line spread around its items,
// every item centred vertically in its line. The item width cap is computed from the available width.
class WrapLayout : public QLayout {
public:
    using WidthCap = std::function<int(int available)>;

    WrapLayout(QWidget* parent, int hSpacing, int vSpacing, WidthCap cap = {});
    ~WrapLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    // Items one after the other from the start of each line, the free space left at its end.
    void setPacked(bool packed) { packed_ = packed; }

private:
    int place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int hSpacing_;
    int vSpacing_;
    WidthCap cap_;
    bool packed_ = false;
};

}  // namespace hm
