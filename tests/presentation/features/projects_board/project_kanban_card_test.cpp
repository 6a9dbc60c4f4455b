#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

#include "presentation/features/projects_board/kanban_card_parts.h"
#include "presentation/features/projects_board/project_kanban_card.h"

namespace hm {
namespace {

KanbanCardFieldPref cardPref(const char* key, const char* zone, bool visible, qint64 order) {
    return KanbanCardFieldPref{QString::fromLatin1(key), QString::fromLatin1(zone), visible, order};
}

Project cardJob() {
    Project job;
    job.id = QStringLiteral("p1");
    job.title = QStringLiteral("Kitchen remodel");
    Client client;
    client.name = QStringLiteral("Ana Souza");
    job.client = client;
    return job;
}

// The texts of the card's header fields from top to bottom.
QStringList cardHeaderOrder(const ProjectKanbanCard& card, const QStringList& texts) {
    QList<QPair<int, QString>> found;
    for (const QLabel* label : card.findChildren<QLabel*>())
        if (texts.contains(label->text()))
            found.append({label->mapTo(&card, QPoint(0, 0)).y(), label->text()});
    std::sort(found.begin(), found.end());
    QStringList order;
    for (const auto& entry : found) order << entry.second;
    return order;
}

TEST(KanbanCardLayoutTest, VisibilityAndZoneOrderFollowTheUsersLayoutWithDefaultsWhereItIsSilent) {
    const QStringList defaults = kanbanDefaultHeaderKeys();
    const QList<KanbanCardFieldPref> layout{
        cardPref("location", "header", true, 0), cardPref("name", "header", false, 2),
        cardPref("client", "header", true, 1), cardPref("value", "header", true, 3),
        cardPref("counts", "footer", false, 0)};
    const struct {
        const char* name;
        std::optional<QList<KanbanCardFieldPref>> fields;
        const char* zone;
        QStringList keys;
    } zones[] = {
        {"no layout (loading, failed, signed out)", std::nullopt, "header", defaults},
        {"empty layout", QList<KanbanCardFieldPref>{}, "header", defaults},
        {"layout order, hidden keys kept", layout, "header", {"location", "client", "name", "value"}},
        {"zone without entries keeps its defaults",
         QList<KanbanCardFieldPref>{cardPref("counts", "footer", true, 0)}, "header", defaults},
    };
    for (const auto& c : zones) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kanbanOrderedZone(c.fields, QString::fromLatin1(c.zone), defaults), c.keys);
    }
    EXPECT_TRUE(kanbanFieldVisible(std::nullopt, "name"));
    EXPECT_FALSE(kanbanFieldVisible(layout, "name"));
    EXPECT_FALSE(kanbanFieldVisible(layout, "counts")) << "the first entry decides, whatever its zone";
    EXPECT_TRUE(kanbanFieldVisible(layout, "deadline")) << "a key the layout does not name shows";
}

TEST(KanbanCardLayoutTest, AgeColoursSizeFactorsAndAvatarPeople) {
    const struct {
        qint64 days;
        quint32 color;
    } ages[] = {{3, 0xFF2B7A48}, {4, 0xFFFFC107},  {7, 0xFFFFC107},
                {8, 0xFF8C5A00}, {14, 0xFF8C5A00}, {15, 0xFFBF2E28}};
    for (const auto& c : ages) EXPECT_EQ(kanbanDaysInStageColor(c.days), c.color) << c.days;
    const struct {
        const char* scale;
        double factor;
    } scales[] = {{"small", 0.85}, {"large", 1.25},  {"xlarge", 1.5},
                  {"huge", 2.0},   {"default", 1.0}, {"", 1.0}};
    for (const auto& c : scales) {
        KanbanFieldStyle style;
        style.sizeScale = QString::fromLatin1(c.scale);
        EXPECT_DOUBLE_EQ(kanbanStyleSizeFactor(style), c.factor) << c.scale;
    }
    EXPECT_DOUBLE_EQ(kanbanStyleSizeFactor(std::nullopt), 1.0);

    const auto person = [](const char* id) {
        User user;
        user.id = QString::fromLatin1(id);
        user.name = QStringLiteral("Person ") + user.id;
        return user;
    };
    const std::vector<User> people =
        kanbanAvatarPeople(person("A"), {person("A"), person("B"), person("C"), person("A"), person("D")});
    QStringList ids;
    for (const User& user : people) ids << user.id;
    EXPECT_EQ(ids, (QStringList{"A", "B", "C", "D"}));
    QWidget host;
    QWidget* stack =
        kanbanAvatarStack(person("A"), {person("A"), person("B"), person("C"), person("D")}, &host);
    const QLabel* more = stack->findChild<QLabel*>(QStringLiteral("kanbanAvatarMore"));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text(), "+1") << "three avatars and the count of the rest";
    EXPECT_EQ(kanbanAvatarStack(std::nullopt, {}, &host)->size(), QSize(0, 0));
}

TEST(ProjectKanbanCardTest, FieldsShowWhereTheLayoutPutsThemAndMoneyRespectsVisibility) {
    Project job = cardJob();
    job.billToAccountName = QStringLiteral("Lakeside HOA");
    Project salesJob = cardJob();
    User seller;
    seller.name = QStringLiteral("Rui Lima");
    salesJob.salesperson = seller;

    ProjectKanbanCardOptions clientFirst;
    clientFirst.project = job;
    clientFirst.fields =
        QList<KanbanCardFieldPref>{cardPref("client", "header", true, 0), cardPref("name", "header", true, 1),
                                   cardPref("billToAccount", "header", true, 2)};
    ProjectKanbanCard swapped(clientFirst);
    swapped.resize(300, swapped.sizeHint().height());
    swapped.layout()->activate();
    EXPECT_EQ(cardHeaderOrder(swapped, {"Kitchen remodel", "Ana Souza", "Lakeside HOA"}),
              (QStringList{"Kitchen remodel", "Ana Souza", "Lakeside HOA"}))
        << "with a bill-to account the job's name heads the card above the client";

    ProjectKanbanCardOptions nameless;
    nameless.project = cardJob();
    nameless.fields = QList<KanbanCardFieldPref>{cardPref("name", "header", false, 0)};
    ProjectKanbanCard untitled(nameless);
    EXPECT_EQ(untitled.findChild<QLabel*>(QStringLiteral("kanbanCardTitle")), nullptr);

    ProjectKanbanCardOptions defaults;
    defaults.project = salesJob;
    ProjectKanbanCard plain(defaults);
    EXPECT_EQ(plain.findChild<QWidget*>(QStringLiteral("kanbanField_salesperson")), nullptr)
        << "the salesperson shows only where a layout places it";
    ProjectKanbanCardOptions placed = defaults;
    placed.fields = QList<KanbanCardFieldPref>{cardPref("salesperson", "header", true, 0)};
    ProjectKanbanCard withSeller(placed);
    EXPECT_NE(withSeller.findChild<QWidget*>(QStringLiteral("kanbanField_salesperson")), nullptr);

    const auto valueText = [](Project project, bool moneyVisible, bool hidden = false) -> QString {
        ProjectKanbanCardOptions options;
        options.project = std::move(project);
        options.money.visible = moneyVisible;
        options.money.hideProjectValues = hidden;
        ProjectKanbanCard card(options);
        const QLabel* text = card.findChild<QLabel*>(QStringLiteral("kanbanValueText"));
        return text ? text->text() : QStringLiteral("<none>");
    };
    Project quoted = cardJob();
    quoted.totalValue = 1200;
    quoted.quotesCount = 1;
    Project estimated = cardJob();
    estimated.estimatedValue = 800;
    Project phase = quoted;
    ProjectPhase active;
    active.name = QStringLiteral("Phase 2");
    active.total = 0;
    phase.activePhase = active;
    EXPECT_EQ(valueText(quoted, false), "***");
    EXPECT_EQ(valueText(estimated, false), "<none>")
        << "an unquoted value is only shown to those who may see money";
    EXPECT_TRUE(valueText(estimated, true).startsWith(QLatin1Char('~')));
    EXPECT_EQ(valueText(quoted, true, true), "<none>") << "the company hides job values";
    EXPECT_EQ(valueText(phase, true), "<none>") << "a phase card shows its phase's total, here 0";
    EXPECT_TRUE(ProjectKanbanCard::cardTitle(phase).endsWith(QStringLiteral(" \u00B7 Phase 2")));
}

TEST(ProjectKanbanCardTest, TheReorderHandleLivesInTheDrawingZone) {
    const struct {
        const char* name;
        std::optional<int> position;
        bool thumbnailShown;
        bool handle;
    } cases[] = {{"column card", 0, true, true},
                 {"thumbnail hidden", 0, false, false},
                 {"search result or preview", std::nullopt, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectKanbanCardOptions options;
        options.project = cardJob();
        options.reorderPosition = c.position;
        options.fields = QList<KanbanCardFieldPref>{cardPref("thumbnail", "thumbnail", c.thumbnailShown, 0)};
        ProjectKanbanCard card(options);
        EXPECT_EQ(card.findChild<QWidget*>(QStringLiteral("kanbanNoDrawing")) != nullptr, c.thumbnailShown);
        EXPECT_EQ(card.findChild<QWidget*>(QStringLiteral("kanbanReorderHandle")) != nullptr, c.handle);
    }
}

}  // namespace
}  // namespace hm
