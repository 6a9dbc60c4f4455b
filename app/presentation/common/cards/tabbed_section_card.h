#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QVBoxLayout;

namespace hm {

class SectionCard;

struct TabbedSectionTab {
    QString label{};
    char16_t icon = 0;
    QWidget* content = nullptr;
    QWidget* trailing = nullptr;
};

// A section card whose content switches between tabs through an icon-only segmented control: in the
// card's header on windows from 600 pixels, above the content on narrower ones.
class TabbedSectionCard : public QWidget {
public:
    TabbedSectionCard(QList<TabbedSectionTab> tabs, int initialIndex = 0, bool largeTitle = false,
                      QWidget* parent = nullptr);

    int index() const { return index_; }
    void select(int index);
    // Replaces the tabs (their widgets become the card's); the selection is clamped to the new list.
    void setTabs(QList<TabbedSectionTab> tabs);
    bool switcherInHeader() const { return inHeader_; }
    QButtonGroup* switcher() const { return group_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    bool wide() const;

    QList<TabbedSectionTab> tabs_;
    int index_;
    bool largeTitle_;
    bool inHeader_ = true;
    QVBoxLayout* layout_;
    QPointer<SectionCard> card_;
    QWidget* switcherBox_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* watchedWindow_ = nullptr;
};

}  // namespace hm
