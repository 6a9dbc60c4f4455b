#pragma once

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <QWidget>

#include "presentation/shell/hm_job_tabs.h"

class QLabel;
class QTabBar;

namespace hm {

// One label of the job bar: white on the dark bar, a pink underline when selected.
class JobTabLabel : public QAbstractButton {
public:
    JobTabLabel(const QString& text, bool withArrow, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool withArrow_;
    bool selected_ = false;
};

// The job page's tab labels in its dark bar; the tabs that do not fit fold into "More", keeping the current
// tab in view. Tapping a label or a menu item selects that tab.
class HmJobTabStrip : public QWidget {
    Q_OBJECT
public:
    HmJobTabStrip(QStringList labels, QString moreLabel, QWidget* parent = nullptr);

    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    JobTabFold currentFold() const { return fold_; }
    JobTabLabel* label(int index) const { return labels_.value(index); }
    JobTabLabel* moreLabel() const { return more_; }
    // The hidden tabs a "More" tap offers, in tab order.
    QList<int> hiddenTabs() const;

    QSize sizeHint() const override { return {QWidget::sizeHint().width(), kHeight}; }
    static constexpr int kHeight = 46;
    static QFont labelFont();

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void openMore();

    QStringList texts_;
    QString moreText_;
    QList<JobTabLabel*> labels_;
    JobTabLabel* more_;
    JobTabFold fold_;
    int current_ = 0;
};

// The title of the job bar: the code tag beside a one-line title, or from below 600 logical pixels the
// title alone on up to three lines.
class HmJobBarTitle : public QWidget {
public:
    HmJobBarTitle(const QString& title, QWidget* codeTag = nullptr, QWidget* parent = nullptr);
    void setNarrow(bool narrow);
    bool isNarrow() const { return narrow_; }
    QLabel* titleLabel() const { return title_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* title_;
    QWidget* codeTag_;
    QString text_;
    bool narrow_ = false;
};

// A plain tab bar in the job bar's look, for other screens with tabs on the dark bar.
QTabBar* hmAsphaltTabBar(const QStringList& tabs, bool scrollable = true, QWidget* parent = nullptr);

}  // namespace hm
