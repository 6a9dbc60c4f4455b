#include "presentation/shared/shell/app_scaffold.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/banners/offline_banner.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/shared/shell/hm_field_bar.h"
#include "presentation/shared/shell/hm_rail.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

QPointer<AppScaffold>& mounted() {
    static QPointer<AppScaffold> frame;
    return frame;
}

QString menuText() {
    return QStringLiteral("Menu");
}

// The dimmed layer behind the open drawer; a click on it closes the drawer.
class DrawerScrim : public QWidget {
public:
    explicit DrawerScrim(AppScaffold* frame) : QWidget(frame), frame_(frame) {
        setObjectName(QStringLiteral("DrawerScrim"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background: rgba(21,24,27,140);"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (!childAt(event->position().toPoint())) frame_->closeDrawer();
    }

private:
    AppScaffold* frame_;
};

}  // namespace

HmWideShell::HmWideShell(QWidget* child, HmRail* rail, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HmWideShell"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(rail);
    child->setProperty("hmKey", QStringLiteral("shell-content"));
    row->addWidget(child, 1);
}

AppScaffold::AppScaffold(QWidget* child, QWidget* parent) : QWidget(parent), child_(child) {
    setObjectName(QStringLiteral("AppScaffold"));
    mounted() = this;
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    offline_ = new OfflineBanner(this);
    column->addWidget(offline_);
    content_ = new QWidget(this);
    auto* contentLayout = new QHBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    column->addWidget(content_, 1);
    fieldBar_ = new HmFieldBar(this);
    column->addWidget(fieldBar_);
    wideRail_ = new HmRail(false, this);
    drawerRail_ = new HmRail(true, this);
    drawerRail_->closeDrawer = [this] { closeDrawer(); };
    scrim_ = new DrawerScrim(this);
    drawerRail_->setParent(scrim_);
    scrim_->hide();
    applyLayout();
}

AppScaffold::~AppScaffold() {
    if (mounted() == this) mounted() = nullptr;
}

AppScaffold* AppScaffold::current() {
    return mounted();
}

HmRail* AppScaffold::rail() const {
    return wide_ ? wideRail_ : drawerRail_;
}

void AppScaffold::setRailState(const RailState& state) {
    wideRail_->setState(state);
    drawerRail_->setState(state);
}

void AppScaffold::setFieldBarState(const FieldBarState& state) {
    fieldBar_->setState(state);
}

void AppScaffold::setOfflineState(const OfflineBannerState& state) {
    offline_->setState(state);
}

bool AppScaffold::isDrawerOpen() const {
    return scrim_->isVisible();
}

void AppScaffold::openDrawer() {
    if (wide_) return;
    scrim_->setGeometry(rect());
    drawerRail_->setGeometry(0, 0, HmRail::kDrawerWidth, height());
    scrim_->show();
    scrim_->raise();
}

void AppScaffold::closeDrawer() {
    scrim_->hide();
}

void AppScaffold::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
    if (isDrawerOpen()) openDrawer();
}

void AppScaffold::applyLayout() {
    const int width = window() ? window()->width() : this->width();
    const bool wide = isWideWidth(width);
    if (laidOut_ && wide == wide_) return;
    laidOut_ = true;
    wide_ = wide;
    auto* contentLayout = static_cast<QHBoxLayout*>(content_->layout());
    while (contentLayout->count()) contentLayout->takeAt(0);
    if (wide) {
        closeDrawer();
        contentLayout->addWidget(new HmWideShell(child_, wideRail_, content_));
        wideRail_->show();
    } else {
        if (auto* shell = content_->findChild<QWidget*>(QStringLiteral("HmWideShell"))) {
            child_->setParent(content_);
            wideRail_->setParent(this);
            wideRail_->hide();
            shell->deleteLater();
        }
        wideRail_->hide();
        contentLayout->addWidget(child_);
        child_->show();
    }
    fieldBar_->setVisible(!wide);
}

namespace {

// The phone-width menu button follows its window's width: a screen built before its window took its size
// still loses the button once it shows in a wide window, and gets it back when the window narrows.
class MobileMenuButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) watchWindow();
        return QToolButton::event(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == watched_ && event->type() == QEvent::Resize) follow();
        return false;
    }

private:
    void watchWindow() {
        QWidget* top = window();
        if (top == this) return;
        if (top != watched_) {
            if (watched_) watched_->removeEventFilter(this);
            watched_ = top;
            top->installEventFilter(this);
        }
        follow();
    }
    void follow() {
        const bool narrow = !AppScaffold::isWideWidth(watched_->width());
        if (narrow == isHidden()) setVisible(narrow);
    }

    QPointer<QWidget> watched_;
};

}  // namespace

int AppScaffold::windowWidthFor(const QWidget* context) {
    const QWidget* window = context ? context->window() : nullptr;
    if ((!window || window == context) && current()) window = current()->window();
    return window ? window->width() : 0;
}

QToolButton* AppScaffold::mobileMenuButton(const QWidget* context, QWidget* parent) {
    const int width = windowWidthFor(context);
    if (isWideWidth(width)) return nullptr;
    auto* button = new MobileMenuButton(parent);
    button->setObjectName(QStringLiteral("MobileMenuButton"));
    button->setIcon(glyphIcon(Glyph::menu, 24, AppTheme::current().scheme.onSurface));
    button->setToolTip(menuText());
    QObject::connect(button, &QToolButton::clicked, button, [] {
        if (AppScaffold* frame = AppScaffold::current()) frame->openDrawer();
    });
    return button;
}

}  // namespace hm
