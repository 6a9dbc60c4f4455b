#include "presentation/shared/shell/hm_rail.h"

#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/config/company_modules.h"
#include "presentation/common/access/access_denied_wall.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/images/app_logo.h"
#include "presentation/shared/shell/rail_row.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

// Texts of the rail, in one place until the catalogue getters replace them.
QString helpText() {
    return QStringLiteral("Help");
}
QString closeText() {
    return QStringLiteral("Close");
}

}  // namespace

HmRail::HmRail(bool drawer, QWidget* parent) : QFrame(parent), drawer_(drawer) {
    setObjectName(QStringLiteral("HmRail"));
    setFixedWidth(drawer ? kDrawerWidth : kWideWidth);
    // The rail is dark in both themes.
    const QColor background = QColor::fromRgba(AppTheme::current().isDark() ? 0xFF1B1E21 : 0xFF15181B);
    setStyleSheet(QStringLiteral("QFrame#HmRail { background: %1; border: none; }"
                                 " QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")
                      .arg(background.name()));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    rebuild();
}

void HmRail::setState(RailState state) {
    state_ = std::move(state);
    rebuild();
}

bool HmRail::moduleOn(const RailPage& page) const {
    if (!state_.company) return true;
    const QString module = CompanyModules::routeToKey().value(page.route);
    return module.isEmpty() || !state_.company->disabledModules.contains(module);
}

bool HmRail::permitted(const RailPage& page) const {
    if (page.permissionKey.isEmpty() || !state_.company) return true;
    return state_.company->hasPermission && state_.company->hasPermission(page.permissionKey);
}

QList<RailPage> HmRail::visiblePages(const RailDoor& door) const {
    QList<RailPage> pages;
    for (const RailPage& page : door.pages)
        if (moduleOn(page)) pages << page;
    return pages;
}

void HmRail::open(const RailPage& page) {
    if (!page.permissionKey.isEmpty() && state_.company && !permitted(page)) {
        askAccess(page);
        return;
    }
    if (drawer_ && closeDrawer) closeDrawer();
    navigateFromShell(page.route);
}

void HmRail::askAccess(const RailPage& page) {
    auto* dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("AccessDeniedDialog"));
    dialog->setWindowTitle(page.label);
    auto* layout = new QVBoxLayout(dialog);
    QPointer<QDialog> handle(dialog);
    layout->addWidget(new AccessDeniedWall(page.label, page.permissionKey, closeText(), [handle] {
        if (handle) handle->reject();
    }));
    runDialog(dialog);
}

QWidget* HmRail::buildHeader() {
    auto* header = new QWidget(this);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(20, 22, 20, 22);
    // Company pictures need the image loader; until one is loaded the product logo stands in, labelled
    // with the company's name.
    auto* logo = new AppLogo(22, AppLogoVariant::whiteHorizontal, header);
    logo->setObjectName(QStringLiteral("RailLogo"));
    const QString companyName =
        state_.company
            ? (state_.company->tradeName.isEmpty() ? state_.company->name : state_.company->tradeName)
            : QString();
    logo->setAccessibleName(companyName.isEmpty() ? QStringLiteral("Hollowmere") : companyName);
    layout->addWidget(logo);
    layout->addStretch(1);
    return header;
}

void HmRail::addDoor(QVBoxLayout* list, const RailDoor& door) {
    const QList<RailPage> pages = visiblePages(door);
    if (pages.isEmpty()) return;
    RailPage target = pages.first();
    bool anyPermitted = false;
    for (const RailPage& page : pages) {
        if (permitted(page)) {
            if (!anyPermitted) target = page;
            anyPermitted = true;
        }
    }
    const bool active = door.key == state_.locatedDoorKey;
    auto* row = new RailRow(RailRow::Kind::door, door.label, door.icon, this);
    row->setObjectName(QStringLiteral("RailDoor_") + door.key);
    row->setActive(active);
    row->setLocked(!anyPermitted);
    row->setBadgeCount(door.key == u"today" ? state_.unreadCount : 0);
    connect(row, &QAbstractButton::clicked, this, [this, target] { open(target); });
    list->addWidget(row);
    if (!active || pages.size() < 2) return;
    for (const RailPage& page : pages) {
        auto* pageRow = new RailRow(RailRow::Kind::page, page.label, 0, this);
        pageRow->setObjectName(QStringLiteral("RailPage_") + page.route);
        pageRow->setActive(page.route == state_.locatedPageRoute);
        pageRow->setLocked(!permitted(page));
        connect(pageRow, &QAbstractButton::clicked, this, [this, page] { open(page); });
        list->addWidget(pageRow);
    }
}

void HmRail::rebuild() {
    while (QLayoutItem* item = column_->takeAt(0)) {
        // Taken out at once: until the event loop deletes them (a row may be the sender of the click that
        // caused this rebuild), the old rows would still paint under the new ones and be found by name.
        if (QWidget* old = item->widget()) {
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        delete item;
    }
    column_->addWidget(buildHeader());
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* listWidget = new QWidget(scroll);
    auto* list = new QVBoxLayout(listWidget);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (const RailDoor& door : state_.doors) addDoor(list, door);
    list->addStretch(1);
    scroll->setWidget(listWidget);
    column_->addWidget(scroll, 1);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: rgba(255,255,255,31);"));
    column_->addWidget(divider);
    auto* bottom = new QWidget(this);
    auto* bottomList = new QVBoxLayout(bottom);
    bottomList->setContentsMargins(0, 0, 0, 0);
    bottomList->setSpacing(0);
    addDoor(bottomList, state_.settingsDoor);
    if (state_.supportAvailable) {
        auto* help = new RailRow(RailRow::Kind::door, helpText(), Glyph::supportAgent, this);
        help->setObjectName(QStringLiteral("RailHelp"));
        connect(help, &QAbstractButton::clicked, this, [this] {
            if (openSupportPanel) openSupportPanel();
            if (drawer_ && closeDrawer) closeDrawer();
        });
        bottomList->addWidget(help);
    }
    column_->addWidget(bottom);
    column_->addSpacing(8);
}

}  // namespace hm
