#include "presentation/features/client_form/client_form_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/banners/glass_alert.h"
#include "presentation/common/cards/divider_section_header.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_form_screen.h"
#include "presentation/features/client_form/client_form_values.h"
#include "presentation/features/settings/related_settings_menu_button.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kWarningOrange(0xF5, 0x7C, 0x00);
const QColor kGreen(0x2E, 0x7D, 0x32);
constexpr char16_t kCloudDownload = 0xe2c0;

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

QVBoxLayout* emptied(QWidget* host) {
    auto* layout = qobject_cast<QVBoxLayout*>(host->layout());
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    clearLayoutLater(layout);
    return layout;
}

QWidget* duplicateRow(const Client& client, const std::function<void(const Client&)>& onOpen) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("DuplicateRow"));
    row->setCursor(Qt::PointingHandCursor);
    row->setFlat(true);
    row->setStyleSheet(
        QStringLiteral("QPushButton { border: none; text-align: left; padding: 4px; }"
                       " QPushButton:hover { background: rgba(245,124,0,0.08); border-radius: 8px; }"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 4, 4, 4);
    line->addWidget(new UserAvatar(QString(), client.name, 16));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* name = new QLabel(client.name);
    styleLabel(name, TextRole::bodyMedium, scheme.onSurface, 600);
    texts->addWidget(name);
    const QString subtitle = ClientFormScreen::clientSubtitle(client);
    if (!subtitle.isEmpty()) {
        auto* second = new QLabel(subtitle);
        styleLabel(second, TextRole::bodySmall, scheme.onSurfaceVariant);
        texts->addWidget(second);
    }
    line->addLayout(texts, 1);
    auto* open = new QLabel;
    open->setPixmap(glyphIcon(Glyph::openInNew, 18, scheme.primary).pixmap(18, 18));
    line->addWidget(open);
    row->setMinimumHeight(std::max(44, texts->sizeHint().height() + 12));
    QObject::connect(row, &QPushButton::clicked, row, [client, onOpen] { onOpen(client); });
    return row;
}

}  // namespace

std::optional<QString> ClientFormParts::emailError(const QString& text) {
    if (!text.isEmpty() && !text.contains(u'@'))
        return uiText(&AppLocalizations::pleaseEnterValidEmail, "Please enter a valid email");
    return std::nullopt;
}

void ClientFormParts::onClick(QWidget* widget, std::function<void()> onClick) {
    widget->installEventFilter(new ClickFilter(widget, std::move(onClick)));
    widget->setCursor(Qt::PointingHandCursor);
}

QWidget* ClientFormParts::appBar(bool editing, const std::optional<AuthCompany>& company, QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("ClientFormAppBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 12, 8);
    auto* title = new QLabel(editing ? uiText(&AppLocalizations::editClient, "Edit Client")
                                     : uiText(&AppLocalizations::newClient, "New Client"));
    title->setObjectName(QStringLiteral("ClientFormTitle"));
    styleLabel(title, TextRole::titleLarge, scheme.onSurface, 600);
    row->addWidget(title, 1);
    RelatedSettingsMenuButton::Navigation navigation;
    navigation.push = [](const QString& route) {
        if (shellTargetRouter().push) shellTargetRouter().push(route);
    };
    row->addWidget(new RelatedSettingsMenuButton(RelatedSettingsScreen::clients,
                                                 company && company->canEditCompany(), navigation));
    return bar;
}

QWidget* ClientFormParts::card(const QString& title, QList<QWidget*> children) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("ClientFormCard"));
    card->setStyleSheet(
        QStringLiteral("#ClientFormCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(scheme.surfaceContainerLow.name(), scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    column->addWidget(new DividerSectionHeader(title));
    for (QWidget* child : children) column->addWidget(child);
    return card;
}

void ClientFormParts::fillDuplicateArea(QWidget* host, bool checking, const QList<Client>& candidates,
                                        std::function<void(const Client&)> onOpen) {
    QVBoxLayout* layout = emptied(host);
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (checking) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new AppLoader(16));
        auto* text = new QLabel(uiText(&AppLocalizations::checkingDuplicates, "Checking for duplicates..."));
        styleLabel(text, TextRole::bodySmall, scheme.onSurfaceVariant);
        line->addWidget(text, 1);
        layout->addWidget(row);
        host->show();
        return;
    }
    if (candidates.isEmpty()) {
        host->hide();
        return;
    }
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* header = new QWidget;
    auto* headerLine = new QHBoxLayout(header);
    headerLine->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(Glyph::warningAmber, 18, kWarningOrange).pixmap(18, 18));
    headerLine->addWidget(icon);
    auto* count = new QLabel(QString::number(candidates.size()) + u' ' +
                             uiText(&AppLocalizations::possibleDuplicates, "possible duplicates"));
    count->setObjectName(QStringLiteral("DuplicateCount"));
    styleLabel(count, TextRole::bodyMedium, kWarningOrange, 600);
    headerLine->addWidget(count, 1);
    column->addWidget(header);
    for (qsizetype i = 0; i < std::min<qsizetype>(3, candidates.size()); ++i)
        column->addWidget(duplicateRow(candidates[i], onOpen));
    if (candidates.size() > 3) {
        auto* more = new QLabel(u'+' + QString::number(candidates.size() - 3) + u' ' +
                                uiText(&AppLocalizations::possibleDuplicates, "possible duplicates"));
        more->setObjectName(QStringLiteral("DuplicateMore"));
        styleLabel(more, TextRole::bodySmall, scheme.onSurfaceVariant);
        column->addWidget(more);
    }
    auto* alert = new GlassAlert(content, kWarningOrange);
    alert->setObjectName(QStringLiteral("DuplicateWarning"));
    layout->addWidget(alert);
    host->show();
}

void ClientFormParts::fillMapPreview(QWidget* host, const ClientFormValues& values, const QString& name,
                                     std::function<void()> onClose) {
    QVBoxLayout* layout = emptied(host);
    if (!values.latitude || !values.longitude) {
        host->hide();
        return;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("ClientMapPreview"));
    panel->setStyleSheet(QStringLiteral("#ClientMapPreview { border: 1px solid %1; border-radius: 12px; }")
                             .arg(scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    UniversalMapOptions options;
    options.latitude = *values.latitude;
    options.longitude = *values.longitude;
    options.zoom = 15;
    options.interactive = false;
    MapMarkerData marker;
    marker.id = QStringLiteral("client_location");
    marker.latitude = *values.latitude;
    marker.longitude = *values.longitude;
    marker.label = name.isEmpty() ? uiText(&AppLocalizations::location, "Location") : name;
    marker.color = scheme.primary;
    options.markers = {marker};
    auto* map = new UniversalMap(options);
    map->setFixedHeight(150);
    column->addWidget(map);
    auto* strip = new QWidget;
    strip->setStyleSheet(QStringLiteral("background: rgba(46,125,50,0.10);"));
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(10, 4, 4, 4);
    auto* check = new QLabel;
    check->setPixmap(glyphIcon(Glyph::checkCircleOutline, 16, kGreen).pixmap(16, 16));
    line->addWidget(check);
    auto* coordinates = new QLabel(QString::number(*values.latitude, 'f', 6) + QStringLiteral(", ") +
                                   QString::number(*values.longitude, 'f', 6));
    coordinates->setObjectName(QStringLiteral("ClientMapCoordinates"));
    styleLabel(coordinates, TextRole::bodySmall, kGreen);
    line->addWidget(coordinates, 1);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("ClientMapClose"));
    close->setIcon(glyphIcon(Glyph::close, 16, scheme.onSurfaceVariant));
    close->setAutoRaise(true);
    QObject::connect(close, &QToolButton::clicked, close, [onClose] { onClose(); });
    line->addWidget(close);
    column->addWidget(strip);
    layout->addWidget(panel);
    host->show();
}

void ClientFormParts::fillQbBanner(QWidget* host, bool customerChosen, std::function<void()> onImport,
                                   std::function<void()> onClear) {
    QVBoxLayout* layout = emptied(host);
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (!customerChosen) {
        auto* button =
            new QPushButton(glyphIcon(kCloudDownload, 20, scheme.primary),
                            uiText(&AppLocalizations::importFromQuickbooks, "Import from QuickBooks"));
        button->setObjectName(QStringLiteral("QbImportButton"));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(44);
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 10px;"
                           " background: transparent; font-weight: 600; }")
                .arg(scheme.primary.name(), scheme.outline.name()));
        QObject::connect(button, &QPushButton::clicked, button, [onImport] { onImport(); });
        layout->addWidget(button);
        return;
    }
    auto* notice = new QFrame;
    notice->setObjectName(QStringLiteral("QbLinkNotice"));
    notice->setStyleSheet(
        QStringLiteral("#QbLinkNotice { background: rgba(46,125,50,0.10); border: 1px solid "
                       "rgba(46,125,50,0.45); border-radius: 10px; }"));
    auto* line = new QHBoxLayout(notice);
    line->setContentsMargins(12, 6, 6, 6);
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(Glyph::checkCircleOutline, 18, kGreen).pixmap(18, 18));
    line->addWidget(icon);
    auto* text = new QLabel(uiText(&AppLocalizations::qbCustomerSelectedWillLink,
                                   "QuickBooks customer selected. Will be linked on save."));
    text->setWordWrap(true);
    styleLabel(text, TextRole::bodySmall, kGreen, 500);
    line->addWidget(text, 1);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("QbLinkClear"));
    close->setIcon(glyphIcon(Glyph::close, 16, kGreen));
    close->setAutoRaise(true);
    QObject::connect(close, &QToolButton::clicked, close, [onClear] { onClear(); });
    line->addWidget(close);
    layout->addWidget(notice);
}

}  // namespace hm
