// Lays out the form controls the way a job form uses them, in both themes. With HM_SHOWCASE_DIR set it
// saves the frames (plain, with the status list open, with the client sheet open) as PNG files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include "presentation/common/cards/section_card.h"
#include "presentation/common/colors/color_from_hex.h"
#include "presentation/common/colors/color_swatch_tile.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/password_form_field.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/forms/search_field.h"
#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/forms/searchable_sheet.h"
#include "presentation/common/forms/work_hours_editor.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/media/file_drop_zone.h"
#include "presentation/common/media/file_list_item.h"
#include "presentation/common/payments/card_preview.h"
#include "presentation/common/selectors/activity_type_field.h"
#include "presentation/common/selectors/client_selector_field.h"
#include "presentation/common/selectors/team_member_selector_field.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

ClientSelectorSource showcaseClients() {
    ClientSelectorSource source;
    source.searchClients = [](const QString&, auto publish) {
        publish(ClientSelectorSource::ClientsState::data(
            {{"c1", "Ana Souza", "Harbor Group", "", "ana@harbor.test", "(11) 99999-9999", "São Paulo", 3},
             {"c2", "Bruno Lima", "", "Dealer", "bruno@lima.test", "", "Lisbon", 1},
             {"c3", "<b>Carla</b> Dias", "", "", "", "555-0100", "Porto", 0},
             {"c4", "Quarry Lane Homes", "Northwind", "", "office@quarry.test", "", "Austin", 12}}));
    };
    source.loadAccounts = [](auto publish) {
        publish(
            ClientSelectorSource::AccountsState::data({{"a1", "Harbor Group", 3}, {"a2", "Northwind", 1}}));
    };
    return source;
}

QList<TeamMember> showcaseTeam() {
    QList<TeamMember> team;
    const char* names[] = {"Marcos Pereira", "Julia Costa", "Ethan Brooks"};
    for (int i = 0; i < 3; ++i) {
        TeamMember m;
        m.userId = QString::number(41 + i);
        m.role = i == 0 ? TeamRole::admin : TeamRole::sales;
        m.user = TeamMemberUser{m.userId, QString::fromLatin1(names[i]), {}, {}, {}, {}};
        team << m;
    }
    return team;
}

QWidget* row(QList<QWidget*> widgets) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (QWidget* w : widgets) layout->addWidget(w, 1);
    return holder;
}

QWidget* stack(QList<QWidget*> widgets) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    for (QWidget* w : widgets) layout->addWidget(w);
    return holder;
}

struct Showcase {
    std::unique_ptr<QWidget> window;
    AppDropdownField* status = nullptr;
    ClientSelectorField* client = nullptr;
};

Showcase buildShowcase(Brightness brightness) {
    AppTheme::apply(brightness == Brightness::dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    Showcase s;
    s.window = std::make_unique<QWidget>();
    QWidget* window = s.window.get();
    window->setObjectName(QStringLiteral("FormsShowcase"));
    window->resize(1280, 1000);
    window->setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(32, 24, 32, 24);
    outer->setSpacing(16);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("New job"));
    styleLabel(title, TextRole::headlineSmall);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(new SearchField([](const QString&) {}, QStringLiteral("Search jobs"), QString()), 0);
    outer->addLayout(header);

    auto* name =
        AppFormField::name(QStringLiteral("Job title"), [] { return QStringLiteral("Required field"); });
    name->setText(QStringLiteral("Kitchen countertops — Harbor Group"));
    auto* email = AppFormField::email({});
    email->setText(QStringLiteral("ana@harbor.test"));
    auto* reference =
        AppFormField::name(QStringLiteral("Purchase order"), [] { return QStringLiteral("Required field"); });
    reference->validate();
    PhoneInputOptions phone;
    phone.label = QStringLiteral("Site phone");
    phone.initialValue = QStringLiteral("+55 11 99999-9999");
    auto* password = new PasswordFormField(QStringLiteral("Portal password"), {}, {});
    password->setText(QStringLiteral("quarry-2026"));

    ClientSelectorOptions clientOptions;
    clientOptions.includeAccounts = true;
    clientOptions.selectedClientId = QStringLiteral("c1");
    clientOptions.selectedClientName = QStringLiteral("Ana Souza");
    clientOptions.onCreateNew = [] {};
    clientOptions.helperText = QStringLiteral("Accounts are listed first");
    s.client = new ClientSelectorField(clientOptions, showcaseClients());
    TeamMemberSelectorOptions teamOptions;
    teamOptions.label = QStringLiteral("Salesperson");
    teamOptions.selectedUserId = QStringLiteral("42");
    teamOptions.onChanged = [](const std::optional<QString>&) {};
    auto* team = new TeamMemberSelectorField(teamOptions,
                                             [](auto publish) { publish(TeamState::data(showcaseTeam())); });

    AppDropdownFieldOptions statusOptions;
    statusOptions.label = QStringLiteral("Status");
    statusOptions.value = QStringLiteral("approved");
    const char* statuses[][2] = {{"draft", "Draft"},         {"sent", "Sent"},
                                 {"approved", "Approved"},   {"scheduled", "Scheduled"},
                                 {"installed", "Installed"}, {"invoiced", "Invoiced"},
                                 {"cancelled", "Cancelled"}};
    const QRgb dots[] = {0xFF8A9096, 0xFF1E5DA3, 0xFF2B7A48, 0xFF6B4FBB, 0xFF00897B, 0xFF8C5A00, 0xFFBF2E28};
    for (int i = 0; i < 7; ++i)
        statusOptions.items << DropdownItem{QString::fromLatin1(statuses[i][0]),
                                            QString::fromLatin1(statuses[i][1]),
                                            QColor(dots[i]),
                                            {},
                                            false};
    statusOptions.onChanged = [](const QVariant&) {};
    s.status = new AppDropdownField(statusOptions);

    AppFormFieldOptions money;
    money.label = QStringLiteral("Deposit (USD)");
    money.prefixIcon = Glyph::payments;
    money.inputFormatters = {std::make_shared<CurrencyInputFormatter>(QStringLiteral("USD"))};
    money.helperText = QStringLiteral("Collected when the quote is approved");
    auto* deposit = new AppFormField(money);
    deposit->setText(CurrencyInputFormatter::fieldText(QStringLiteral("USD"), 12500));
    auto* notes = AppFormField::multiline(QStringLiteral("Site notes"));
    notes->setText(
        QStringLiteral("Gate code 4471. Templating on Tuesday morning; the client keeps the sink."));
    auto* dates = new DateRangeField({.startDate = QDate(2026, 1, 5), .endDate = std::nullopt});
    ActivityTypeFieldOptions activity;
    activity.label = QStringLiteral("First visit");
    activity.activityType = QStringLiteral("measurement");
    activity.onChanged = [](const QString&) {};
    auto* activityType = new ActivityTypeField(activity);

    auto* swatches = new QWidget;
    auto* swatchRow = new QHBoxLayout(swatches);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(8);
    for (const char* hex :
         {"#15181B", "#4A7C59", "#1976D2", "#D32F2F", "#F57C00", "#7B1FA2", "#00796B", "#F5F5F5"})
        swatchRow->addWidget(new ColorSwatchTile(
            {.color = colorFromHex(QString::fromLatin1(hex)), .isSelected = QByteArray(hex) == "#1976D2"}));
    swatchRow->addStretch(1);
    auto* card = new CardPreview({QStringLiteral("4111 1111 1111 1111"), QStringLiteral("Ana Souza"),
                                  QStringLiteral("7"), QStringLiteral("2029")});

    auto* left = stack(
        {new SectionCard({.title = QStringLiteral("Job"), .icon = Glyph::homeRepair},
                         stack({name, row({s.client, team}), row({s.status, deposit}),
                                row({dates, activityType}), swatches})),
         new SectionCard({.title = QStringLiteral("Contact"), .icon = Glyph::people},
                         stack({row({email, new PhoneInputField(phone)}), row({reference, password})}))});
    auto* dropBox = new QLabel(QStringLiteral("Drag drawings and photos here"));
    dropBox->setAlignment(Qt::AlignCenter);
    dropBox->setMinimumHeight(96);
    const HmColors& colors = hmColors();
    dropBox->setStyleSheet(
        QStringLiteral("border: 2px dashed %1; border-radius: 12px; color: %2; font-size: 14px;")
            .arg(colors[u"line"].name(), colors[u"muted"].name()));
    auto* files = stack(
        {new FileDropZone(dropBox, {.onFilesDropped = [](const QList<DroppedFile>&) {}}),
         new FileListItem(
             {{"name", "Kitchen layout v3.pdf"}, {"mime_type", "application/pdf"}, {"human_size", "2.4 MB"}},
             [] {}),
         new FileListItem(
             {{"name", "Site photo 01.jpg"}, {"mime_type", "image/jpeg"}, {"human_size", "812 KB"}}, [] {}),
         new FileListItem({{"original_name", "Material list.xlsx"},
                           {"mime_type", "application/vnd.ms-excel"},
                           {"human_size", "38 KB"}},
                          [] {})});
    auto* right =
        stack({new SectionCard({.title = QStringLiteral("Files"), .icon = Glyph::folder}, files),
               new SectionCard({.title = QStringLiteral("Deposit card"), .icon = Glyph::payments}, card),
               new SectionCard({.title = QStringLiteral("Notes"), .icon = Glyph::chatBubbleOutline}, notes)});
    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    columns->addWidget(left, 3, Qt::AlignTop);
    columns->addWidget(right, 2, Qt::AlignTop);
    outer->addLayout(columns);
    outer->addStretch(1);
    return s;
}

void save(const QString& dir, QWidget* window, const QString& name) {
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window->grab().toImage().save(QDir(dir).filePath(name));
}

TEST(FormsShowcase, ControlsRenderInBothThemes) {
    const QString dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
    for (Brightness brightness : {Brightness::light, Brightness::dark}) {
        Showcase s = buildShowcase(brightness);
        s.window->show();
        QApplication::processEvents();
        const QString suffix =
            brightness == Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light");
        save(dir, s.window.get(), QStringLiteral("forms_%1.png").arg(suffix));
        s.status->showPopup();
        QApplication::processEvents();
        EXPECT_TRUE(s.status->isOpen());
        save(dir, s.window.get(), QStringLiteral("forms_%1_dropdown.png").arg(suffix));
        s.status->closePopup();
        s.client->openPicker();
        QApplication::processEvents();
        ASSERT_NE(s.client->picker()->sheet(), nullptr);
        if (!dir.isEmpty())
            s.client->picker()->sheet()->grab().toImage().save(
                QDir(dir).filePath(QStringLiteral("forms_%1_sheet.png").arg(suffix)));
        s.client->picker()->closeSheet();
    }
    AppTheme::apply(AppTheme::lightTheme());
}

TEST(FormsShowcase, WorkHoursEditorRenders) {
    const QString dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
    WorkSchedule schedule = WorkSchedule::defaultSchedule();
    // A short Friday without a lunch break.
    WorkDaySchedule friday = schedule[QStringLiteral("friday")];
    friday.end = QStringLiteral("15:30");
    friday.lunchStart.reset();
    friday.lunchEnd.reset();
    schedule = schedule.copyWithDay(QStringLiteral("friday"), friday);
    QWidget window;
    window.setAutoFillBackground(true);
    window.resize(760, 1060);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(24, 24, 24, 24);
    auto* editor =
        new WorkHoursEditor({.schedule = schedule, .onChanged = {}, .use12Hour = true, .prompt = {}});
    column->addWidget(editor);
    column->addStretch(1);
    window.show();
    QApplication::processEvents();
    EXPECT_NE(editor->daySwitch(QStringLiteral("sunday")), nullptr);
    save(dir, &window, QStringLiteral("forms_work_hours.png"));
}

}  // namespace
}  // namespace hm
