#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace hm {

class HmFieldBar;
class HmRail;
class OfflineBanner;
struct FieldBarState;
struct OfflineBannerState;
struct RailState;

// The wide layout's row: the rail at the left and the page filling the rest ("shell-content").
class HmWideShell : public QWidget {
public:
    HmWideShell(QWidget* child, HmRail* rail, QWidget* parent = nullptr);
};

// The frame around every page: the rail beside the page from 840 logical pixels on; below that the rail
// in a side drawer and the field bar at the bottom; the offline strip above the page in both.
class AppScaffold : public QWidget {
public:
    explicit AppScaffold(QWidget* child, QWidget* parent = nullptr);
    ~AppScaffold() override;

    void setRailState(const RailState& state);
    void setFieldBarState(const FieldBarState& state);
    void setOfflineState(const OfflineBannerState& state);

    bool isWide() const { return wide_; }
    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

    HmRail* rail() const;
    HmFieldBar* fieldBar() const { return fieldBar_; }
    OfflineBanner* offlineBanner() const { return offline_; }
    QWidget* child() const { return child_; }

    // The mounted frame (at most one at a time), or none.
    static AppScaffold* current();
    // The menu button for a screen's app bar on narrow windows; none from 840 on. It opens the drawer of the
    // mounted frame and does nothing when there is none.
    static QToolButton* mobileMenuButton(const QWidget* context, QWidget* parent = nullptr);
    static bool isWideWidth(int width) { return width >= kWideFrom; }
    // The width of the window a screen shows in; a screen still being built (not yet placed in the shell)
    // takes the shell's window.
    static int windowWidthFor(const QWidget* context);
    static constexpr int kWideFrom = 840;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayout();

    QWidget* child_;
    OfflineBanner* offline_;
    QWidget* content_;
    HmRail* wideRail_ = nullptr;
    HmRail* drawerRail_ = nullptr;
    QWidget* scrim_ = nullptr;
    HmFieldBar* fieldBar_;
    bool wide_ = false;
    bool laidOut_ = false;
};

}  // namespace hm
