#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace hm {

// The five tabs of the inbox with their unread badges. When the full names do not fit the width, the live
// chat and subs-and-vendors tabs take their short names and the padding narrows; the full name then stays
// the tab's accessible name.
class MessageTabStrip : public QWidget {
public:
    struct Tab {
        QString label;
        qint64 count = 0;
        QString fullLabel;
    };
    struct Choice {
        QList<Tab> tabs;
        int labelPadding = 12;
    };

    MessageTabStrip(QList<Tab> fullTabs, QList<Tab> compactTabs, std::function<void(int)> onSelect,
                    QWidget* parent = nullptr);

    void setCounts(const QList<qint64>& counts);
    void setCurrent(int index);
    int current() const { return current_; }
    const Choice& choice() const { return choice_; }

    // "99+" from 100 on.
    static QString badgeText(qint64 count);
    static int tabsWidth(const QList<Tab>& tabs, const QFont& labelFont, const QFont& badgeFont);
    static Choice tabsThatFit(const QList<Tab>& full, const QList<Tab>& compact, const QFont& labelFont,
                              const QFont& badgeFont, int availableWidth);

    // Where each shown tab lies, left to right.
    QList<QRect> tabRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refit();
    int drawnPadding() const;

    QList<Tab> full_;
    QList<Tab> compact_;
    std::function<void(int)> onSelect_;
    Choice choice_;
    int current_ = 0;
};

}  // namespace hm
