#include "presentation/features/client_detail/client_info_cards.h"

#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/config/link_settings.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/client_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/info_row_inline.h"
#include "presentation/common/cards/kpi_card.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/notes/note_editor.h"
#include "presentation/common/notes/note_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

bool isSet(const std::optional<QString>& text) {
    return text.has_value();
}

QString shortDate(const DateTime& value) {
    return uiTexts().formatShortDate(value.toLocal().toQDateTime().date());
}

// Opens the notes editor; the trimmed text, or none when cancelled.
QCoro::Task<std::optional<QString>> editNotesText(QWidget* page, QString current) {
    auto* dialog = new QDialog(page);
    dialog->setObjectName(QStringLiteral("ClientNotesDialog"));
    dialog->setWindowTitle(uiText(&L::supplierNotes, "Notes"));
    dialog->setMaximumWidth(480);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    auto* title = new QLabel(dialog->windowTitle(), dialog);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    NoteEditor::Options options;
    options.minLines = 4;
    options.maxLines = 8;
    options.maxLength = 5000;
    auto* editor = new NoteEditor(uiTexts(), options, dialog);
    editor->setText(current);
    layout->addWidget(editor);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), dialog);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* save = new QPushButton(uiText(&L::save, "Save"), dialog);
    QObject::connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
    actions->addWidget(cancel);
    actions->addWidget(save);
    layout->addLayout(actions);
    QPointer<NoteEditor> guard(editor);
    const int result = co_await runDialog(dialog);
    if (result != QDialog::Accepted || !guard) co_return std::nullopt;
    co_return guard->text().trimmed();
}

QCoro::Task<> editClientNotes(QWidget* page, state::ProviderContainer* container, Client client) {
    QPointer<QWidget> self(page);
    const QString old = client.notes.value_or(QString());
    const std::optional<QString> result = co_await editNotesText(page, old);
    if (!result || *result == old.trimmed() || !self) co_return;
    try {
        const Json body{{"notes", result->toStdString()}};
        const auto repository = container->read(crmRepositoryProvider());
        co_await repository->patchClient(body, client.id);
        if (!self) co_return;
        container->invalidate(clientDetailProvider(client.id));
        SnackBarHelper::showSuccess(self, uiText(&L::notesUpdated, "Notes updated"));
    } catch (...) {
        if (self) SnackBarHelper::showError(self, failureText(std::current_exception()));
    }
}

QWidget* untitledCard(QWidget* body, int padding, const QString& name) {
    SectionCardOptions options;
    options.padding = padding;
    auto* card = new SectionCard(options, body);
    card->setObjectName(name);
    return card;
}

void openInMaps(const ClientDetailContext& context, double latitude, double longitude) {
    context.open(clientMapsSearchUrl(latitude, longitude));
}

MapMarkerData clientMarker(const ClientDetailContext& context, const QColor& color) {
    MapMarkerData marker;
    marker.id = QStringLiteral("client_location");
    marker.latitude = context.client.latitude.value_or(0);
    marker.longitude = context.client.longitude.value_or(0);
    marker.label = context.client.name;
    marker.color = color;
    const double latitude = marker.latitude;
    const double longitude = marker.longitude;
    marker.onTap = [context, latitude, longitude] { openInMaps(context, latitude, longitude); };
    return marker;
}

}  // namespace

QString clientAddressText(const Client& client) {
    QStringList lines;
    if (isSet(client.address)) lines << *client.address;
    if (isSet(client.addressLine2)) lines << *client.addressLine2;
    QStringList cityState;
    if (isSet(client.city)) cityState << *client.city;
    if (isSet(client.state)) cityState << *client.state;
    if (!cityState.isEmpty()) lines << cityState.join(QStringLiteral(", "));
    if (isSet(client.zipCode)) lines << *client.zipCode;
    if (isSet(client.country)) lines << *client.country;
    return lines.join(QLatin1Char('\n'));
}

QString clientLastActivityText(const Client& client) {
    const qint64 days = client.daysSinceLastActivity.value_or(0);
    if (client.lastActivityAt && days <= 1) {
        const QString time = client.lastActivityAt->toLocal().toQDateTime().toString(QStringLiteral("HH:mm"));
        return days == 0 ? uiTexts().todayAtTime(time) : uiTexts().yesterdayAtTime(time);
    }
    return QString::number(days) + QLatin1Char(' ') + uiText(&L::daysAgo, "days ago");
}

QUrl clientMapsSearchUrl(double latitude, double longitude) {
    QUrl url(QStringLiteral("https://" HM_GOOGLE_MAPS_HOST "/maps/search/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("query"), QString::number(latitude, 'g', 15) + QLatin1Char(',') +
                                                    QString::number(longitude, 'g', 15));
    url.setQuery(query);
    return url;
}

bool clientHasStatistics(const Client& client) {
    return client.jobsCount > 0 || client.quotesCount > 0 || client.totalRevenue > 0;
}

QWidget* buildClientNotesCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const HmColors& colors = hmColors(context.page);
    auto* body = new QPushButton;
    body->setObjectName(QStringLiteral("ClientNotesBody"));
    body->setProperty("hmVariant", QStringLiteral("text"));
    body->setCursor(Qt::PointingHandCursor);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(4, 4, 4, 4);
    const bool hasNotes = client.notes && !client.notes->trimmed().isEmpty();
    QLabel* content = nullptr;
    if (hasNotes) {
        content = new NoteText(*client.notes, std::nullopt, body);
    } else {
        content = new QLabel(uiText(&L::addNotes, "Add notes"), body);
        QColor faded = colors[u"ink"];
        faded.setAlphaF(0.6);
        styleLabel(content, TextRole::bodyMedium, faded);
    }
    content->setWordWrap(true);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    bodyLayout->addWidget(content);
    body->setMinimumHeight(content->sizeHint().height() + 8);
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* edit = compactIconButton(Glyph::edit, uiText(&L::editNotes, "Edit notes"));
    edit->setObjectName(QStringLiteral("EditNotesButton"));
    state::ProviderContainer* container = context.container;
    QWidget* page = context.page;
    auto run = [page, container, client] { editClientNotes(page, container, client); };
    QObject::connect(body, &QPushButton::clicked, body, run);
    QObject::connect(edit, &QToolButton::clicked, edit, run);
    SectionCardOptions options;
    options.title = uiText(&L::supplierNotes, "Notes");
    options.icon = Glyph::description;
    options.trailing = edit;
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientNotesCard"));
    return card;
}

QWidget* buildClientAdditionalInfoCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    QList<QWidget*> rows;
    rows << new InfoRowInline(uiText(&L::clientType, "Client Type"), clientKindText(client),
                              Glyph::labelOutline);
    if (client.source)
        rows << new InfoRowInline(uiText(&L::clientSource, "Client Source"), clientSourceText(*client.source),
                                  Glyph::flag);
    if (client.salesperson)
        rows << new InfoRowInline(uiText(&L::salesperson, "Salesperson"), *client.salesperson, Glyph::person);
    if (client.createdAt)
        rows << new InfoRowInline(uiText(&L::createdAt, "Created at"), shortDate(*client.createdAt),
                                  Glyph::calendar);
    if (client.updatedAt)
        rows << new InfoRowInline(uiText(&L::updatedAt, "Updated at"), shortDate(*client.updatedAt),
                                  Glyph::history);
    if (client.daysSinceLastActivity)
        rows << new InfoRowInline(uiText(&L::lastActivity, "Last activity"), clientLastActivityText(client),
                                  Glyph::accessTime);
    auto* body = new TwoColumnRows(rows, 600);
    SectionCardOptions options;
    options.title = uiText(&L::additionalInfo, "Additional Info");
    options.icon = Glyph::infoOutline;
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientAdditionalInfoCard"));
    return card;
}

QWidget* buildClientAddressCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const HmColors& colors = hmColors(context.page);
    auto* card = new QWidget;
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::supplierAddress, "Address"), card);
    styleLabel(title, TextRole::titleMedium, {}, QFont::DemiBold);
    header->addWidget(title, 1);
    const bool located = client.latitude && client.longitude;
    ClientDetailContext copy = context;
    if (located) {
        auto* directions = new QPushButton(glyphIcon(Glyph::openInNew, 18, colors[u"primary"]),
                                           uiText(&L::directions, "Directions"), card);
        directions->setProperty("hmVariant", QStringLiteral("text"));
        QObject::connect(directions, &QPushButton::clicked, card,
                         [copy] { openInMaps(copy, *copy.client.latitude, *copy.client.longitude); });
        header->addWidget(directions);
    }
    layout->addLayout(header);
    layout->addSpacing(12);
    auto* row = new QHBoxLayout;
    auto* pin = new QLabel(card);
    pin->setPixmap(glyphPixmap(Glyph::locationOn, 20, colors[u"primary"]));
    row->addWidget(pin, 0, Qt::AlignTop);
    const QString text = clientAddressText(client);
    auto* address = plainLabel(text, TextRole::bodyMedium, card);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address->setWordWrap(true);
    row->addWidget(address, 1);
    auto* copyButton = compactIconButton(Glyph::contentCopy, uiText(&L::copy, "Copy"));
    QPointer<QWidget> page(context.page);
    const QString copied = client.formattedAddress.value_or(text);
    QObject::connect(copyButton, &QToolButton::clicked, card, [page, copied] {
        QGuiApplication::clipboard()->setText(copied);
        if (page) SnackBarHelper::showSuccess(page, uiText(&L::copiedToClipboard, "Copied to clipboard"));
    });
    row->addWidget(copyButton, 0, Qt::AlignTop);
    layout->addLayout(row);
    if (located) {
        layout->addSpacing(16);
        UniversalMapOptions map;
        map.latitude = *client.latitude;
        map.longitude = *client.longitude;
        map.zoom = 15;
        map.interactive = false;
        map.markers = {clientMarker(copy, colors[u"primary"])};
        auto* view = new UniversalMap(map, card);
        view->setFixedHeight(180);
        layout->addWidget(view);
    }
    return untitledCard(card, 16, QStringLiteral("ClientAddressCard"));
}

QWidget* buildClientMapCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    const HmColors& colors = hmColors(context.page);
    auto* card = new QWidget;
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 8);
    ClientDetailContext copy = context;
    UniversalMapOptions map;
    map.latitude = client.latitude.value_or(0);
    map.longitude = client.longitude.value_or(0);
    map.zoom = 15;
    map.showZoomControls = true;
    map.markers = {clientMarker(copy, colors[u"primary"])};
    auto* view = new UniversalMap(map, card);
    view->setFixedHeight(280);
    layout->addWidget(view);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 8, 0);
    auto* pin = new QLabel(card);
    pin->setPixmap(glyphPixmap(Glyph::locationOn, 18, colors[u"primary"]));
    row->addWidget(pin);
    // At most two lines under the map: the address runs on as one line that wraps, from the top, so a
    // third line is cut whole instead of halving the first and the last.
    QString addressText = client.formattedAddress.value_or(clientAddressText(client));
    addressText.replace(QLatin1Char('\n'), QStringLiteral(", "));
    auto* address = plainLabel(addressText, TextRole::bodySmall, card);
    address->setWordWrap(true);
    address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    address->setMaximumHeight(address->fontMetrics().lineSpacing() * 2 + 2);
    row->addWidget(address, 1);
    auto* directions = new QPushButton(uiText(&L::directions, "Directions"), card);
    directions->setProperty("hmVariant", QStringLiteral("text"));
    QObject::connect(directions, &QPushButton::clicked, card,
                     [copy] { openInMaps(copy, *copy.client.latitude, *copy.client.longitude); });
    row->addWidget(directions);
    layout->addLayout(row);
    return untitledCard(card, 0, QStringLiteral("ClientMapCard"));
}

QWidget* buildClientStatisticsCard(const ClientDetailContext& context) {
    const Client& client = context.client;
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    KpiCardOptions jobs;
    jobs.icon = Glyph::workOutline;
    jobs.label = uiText(&L::jobs, "Jobs");
    jobs.value = QString::number(client.jobsCount);
    row->addWidget(new KpiCard(jobs), 1);
    KpiCardOptions quotes;
    quotes.icon = Glyph::description;
    quotes.label = uiText(&L::quotes, "Estimates");
    quotes.value = QString::number(client.quotesCount);
    quotes.color = QColor(0xFFFFC107);
    row->addWidget(new KpiCard(quotes), 1);
    KpiCardOptions revenue;
    revenue.icon = Glyph::attachMoney;
    revenue.label = uiText(&L::revenue, "Revenue");
    revenue.value = context.amount(client.totalRevenue, 0);
    revenue.color = QColor(0xFF4CAF50);
    row->addWidget(new KpiCard(revenue), 1);
    SectionCardOptions options;
    options.title = uiText(&L::statistics, "Statistics");
    options.icon = Glyph::barChart;
    auto* card = new SectionCard(options, body);
    card->setObjectName(QStringLiteral("ClientStatisticsCard"));
    return card;
}

}  // namespace hm
