#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/network/backend_base_url.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "l10n/meetings_l10n.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/meetings/meeting_editor.h"
#include "presentation/features/meetings/meetings_view.h"
#include "support/fake_backend.h"
#include "support/fake_clock.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

constexpr const char* kDirectory = R"({"data": {
    "crew": [{"name": "Ana", "lang": "en", "user_id": 12}, {"name": "Bo", "lang": null, "user_id": 13}],
    "client": {"name": "Carla", "lang": "pt", "client_id": "c4"},
    "subs": [{"name": "Dee Tile", "lang": "es", "supplier_id": "s9"}]}})";

constexpr const char* kMeeting = R"({"data": {"id": "m1", "series_id": null, "type": "sub", "title": "Weekly",
    "agenda": "Walk", "minutes": null, "held_on": "2026-03-04",
    "attendees": [{"kind": "crew", "user_id": 12}, {"kind": "sub", "supplier_id": "s9"}, {"kind": "crew", "user_id": 99}],
    "action_items": [{"id": "a1", "body": "Order tile", "owner_name": "Dee Tile", "due_on": "2026-03-09", "status": "open",
                      "carried_from_id": "a0"},
                     {"id": "a2", "body": "Seal deck", "status": "done"}]}})";

TEST(MeetingsTextsTest, LanguagesAndKeys) {
    struct Case {
        const char* tag;
        const char* key;
        const char* text;
    };
    for (const Case& c :
         {Case{"pt", "agenda", "Pauta"}, Case{"es", "agenda", "Agenda"}, Case{"fr", "agenda", "Agenda"},
          Case{"en", "type-sub", "Sub"}, Case{"en", "sub", "Subs"}, Case{"es", "saving", "Guardando…"},
          Case{"en", "type-workshop", "type-workshop"}}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(c.tag)));
        EXPECT_EQ(MeetingsL10n::mt(*AppLocalizations::current(), QString::fromLatin1(c.key)),
                  QString::fromUtf8(c.text))
            << c.tag << " " << c.key;
    }
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
}

class MeetingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        setBackendBaseUrl(backend.apiUrl());
        SnackBarHelper::setHooks({});
        backend.on("GET", "/api/v1/projects/p7/meetings/directory", Answer::rawJson(kDirectory));
        backend.on("GET", "/api/v1/projects/p7/meetings/m1", Answer::rawJson(kMeeting));
        container = std::make_unique<state::ProviderContainer>();
        window.resize(900, 1200);
        window.show();
        host = SnackBarHost::install(&window);
    }
    void TearDown() override {
        editor.reset();
        container->dispose();
        setBackendBaseUrl(std::nullopt);
    }
    void openEditor(MeetingEditor::Args args) {
        editor = std::make_unique<MeetingEditor>(
            *container, std::move(args),
            [](QWidget*, QDate) { return std::optional<QDate>(QDate(2026, 4, 1)); }, &window);
        editor->resize(900, 1200);
        editor->show();
        ASSERT_TRUE(test::waitUntil(
            [&] {
                return test::findByName(editor.get(), "mt-save") &&
                       test::findByName(editor.get(), "mt-save")->isVisible();
            },
            5000));
    }
    // The shown widget of that name; a form drawn again shows its new widgets on the next turn.
    QWidget* named(const QString& name) const {
        QWidget* found = nullptr;
        test::waitUntil(
            [&] {
                for (QWidget* widget : editor->findChildren<QWidget*>(name))
                    if (widget->isVisible()) found = widget;
                return found != nullptr;
            },
            2000);
        return found;
    }
    Json lastBody(const char* method, const char* path) const {
        const auto requests = backend.requestsTo(method, path);
        return requests.isEmpty() ? Json() : Json::parse(requests.last().body.toStdString());
    }

    test::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0))};
    test::FakeBackend backend;
    std::unique_ptr<state::ProviderContainer> container;
    QWidget window;
    SnackBarHost* host = nullptr;
    std::unique_ptr<MeetingEditor> editor;
};

TEST_F(MeetingsFixture, TheListShowsRowsAndHandsTheFirstMeetingOfEachSeries) {
    backend.on(
        "GET", "/api/v1/projects/p7/meetings",
        QList<Answer>{Answer::error(500, QStringLiteral("down")), Answer::rawJson(R"({"data": {"items": [
            {"id": "m3", "title": "", "type": "internal", "held_on": "2026-03-04", "open_count": 0, "series_id": "s1"},
            {"id": "m2", "title": "Owner walk", "type": "oac", "held_on": "2026-02-25", "open_count": 2, "series_id": "s2"},
            {"id": "m1", "title": "Older", "type": "internal", "held_on": "2026-02-18", "series_id": "s1"}]}})")});
    QList<MeetingEditor::Args> opened;
    auto view = std::make_unique<MeetingsView>(*container, "p7", true,
                                               [&](QWidget*, MeetingEditor::Args args) -> QCoro::Task<void> {
                                                   opened.append(args);
                                                   co_return;
                                               });
    view->resize(800, 700);
    view->show();
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return test::findByText(view.get(), QStringLiteral("Could not load the meetings.")) != nullptr;
        },
        5000));
    ASSERT_TRUE(test::click(test::findByName(view.get(), "mt-list-retry")));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            QWidget* row = test::findByName(view.get(), "mt-row-m3");
            return row && row->isVisible();
        },
        5000));
    EXPECT_TRUE(test::findByText(test::findByName(view.get(), "mt-row-m3"), QStringLiteral("Internal")));
    EXPECT_TRUE(test::findByText(test::findByName(view.get(), "mt-row-m3"),
                                 QString::fromUtf8("Mar 4, 2026 · Internal")));
    EXPECT_TRUE(test::findByText(test::findByName(view.get(), "mt-row-m2"),
                                 QString::fromUtf8("Feb 25, 2026 · OAC · 2 open")));
    ASSERT_TRUE(test::click(test::findByName(view.get(), "mt-new")));
    ASSERT_TRUE(test::waitUntil([&] { return opened.size() == 1; }, 2000));
    EXPECT_FALSE(opened[0].meetingId);
    QStringList series;
    for (const JsonValue& meeting : opened[0].series)
        series.append(QString::fromStdString(meeting.get()["id"].get<std::string>()));
    EXPECT_EQ(series, (QStringList{"m3", "m2"}));
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("GET", "/api/v1/projects/p7/meetings").size() == 3; }, 5000))
        << "the list reloads after the editor closes";

    MeetingsView readOnly(*container, "p7", false,
                          [&](QWidget*, MeetingEditor::Args args) -> QCoro::Task<void> {
                              opened.append(args);
                              co_return;
                          });
    readOnly.show();
    EXPECT_FALSE(test::findByName(&readOnly, "mt-new"));
}

TEST_F(MeetingsFixture, ANewMeetingIsCreatedBySaveWithOneTokenAcrossRetries) {
    backend.on("POST", "/api/v1/projects/p7/meetings",
               QList<Answer>{Answer::error(500, QStringLiteral("down")), Answer::rawJson(kMeeting)});
    QList<JsonValue> series{
        JsonValue(Json::parse(R"({"id": "m0", "series_id": "s1", "type": "oac", "title": ""})"))};
    openEditor({"p7", true, std::nullopt, series});
    EXPECT_TRUE(named("mt-title"));
    ASSERT_TRUE(test::click(named("mt-series-s1")));
    EXPECT_FALSE(named("mt-title")) << "a chosen series has its own title";
    EXPECT_FALSE(named("mt-type-oac"));
    static_cast<QPlainTextEdit*>(named("mt-agenda"))->setPlainText(QStringLiteral("  Walk the site "));
    static_cast<QCheckBox*>(named("mt-attendee-client:c4"))->click();
    EXPECT_FALSE(editor->autosavePending()) << "a meeting not yet created has no autosave";
    EXPECT_FALSE(test::taskFailure(editor->persist()));
    EXPECT_EQ(host->current()->text, "The meeting was not saved. Try again.");
    EXPECT_FALSE(editor->exists());
    EXPECT_FALSE(test::taskFailure(editor->persist()));
    const auto creates = backend.requestsTo("POST", "/api/v1/projects/p7/meetings");
    ASSERT_EQ(creates.size(), 2);
    const Json first = Json::parse(creates[0].body.toStdString());
    EXPECT_EQ(first, Json::parse(creates[1].body.toStdString())) << "a repeated create is the same request";
    EXPECT_EQ(first["client_token"].get<std::string>(), editor->clientToken().toStdString());
    EXPECT_EQ(first,
              Json::parse(QStringLiteral(R"({"client_token": "%1", "series_id": "s1", "held_on": "2026-03-10",
        "agenda": "  Walk the site ", "minutes": "", "attendees": [{"kind": "client", "lang": "pt", "client_id": "c4"}]})")
                              .arg(editor->clientToken())
                              .toStdString()));
    EXPECT_TRUE(editor->exists());
    EXPECT_EQ(static_cast<QPlainTextEdit*>(named("mt-agenda"))->toPlainText(), "Walk")
        << "the server's copy shows";
}

TEST_F(MeetingsFixture, AnExistingMeetingSavesAfterTheLastChangeAndLeavingFlushesIt) {
    backend.on("PATCH", "/api/v1/projects/p7/meetings/m1", Answer::rawJson(kMeeting));
    openEditor({"p7", true, QStringLiteral("m1"), {}});
    EXPECT_TRUE(test::findByText(
        named("mt-item-a1"), QString::fromUtf8("Dee Tile · Mar 9, 2026 · Open · From the previous meeting")));
    EXPECT_FALSE(named("mt-done-a2"));
    auto* agenda = static_cast<QPlainTextEdit*>(named("mt-agenda"));
    agenda->setPlainText(QStringLiteral("Walk 1"));
    QTest::qWait(400);
    agenda->setPlainText(QStringLiteral("Walk 2"));
    QTest::qWait(400);
    EXPECT_TRUE(backend.requestsTo("PATCH", "/api/v1/projects/p7/meetings/m1").isEmpty())
        << "700 ms after the last edit";
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("PATCH", "/api/v1/projects/p7/meetings/m1").size() == 1; }, 3000));
    const Json saved = lastBody("PATCH", "/api/v1/projects/p7/meetings/m1");
    EXPECT_EQ(saved["agenda"], "Walk 2");
    EXPECT_EQ(saved["attendees"], Json::parse(R"([{"kind": "crew", "lang": "en", "user_id": 12},
        {"kind": "sub", "lang": "es", "supplier_id": "s9"}])"))
        << "someone gone from the directory is left out";

    backend.on("PATCH", "/api/v1/projects/p7/meetings/m1", Answer::error(500, QStringLiteral("down")));
    ASSERT_TRUE(test::waitUntil([&] { return !editor->busy(); }, 3000));
    agenda->setPlainText(QStringLiteral("Walk 3"));
    ASSERT_TRUE(editor->autosavePending());
    QWidget list;
    SnackBarHost* listHost = SnackBarHost::install(&list);
    list.show();
    EXPECT_FALSE(test::taskFailure(editor->flush(&list)));
    EXPECT_EQ(backend.requestsTo("PATCH", "/api/v1/projects/p7/meetings/m1").size(), 2)
        << "leaving sends the edit";
    EXPECT_EQ(lastBody("PATCH", "/api/v1/projects/p7/meetings/m1")["agenda"], "Walk 3");
    ASSERT_TRUE(listHost->current());
    EXPECT_EQ(listHost->current()->text, "The meeting was not saved. Try again.");
    EXPECT_FALSE(editor->autosavePending());
}

TEST_F(MeetingsFixture, ActionItemsNeedTextAndAnOwnerAndPdfsFollowTheAttendeesLanguages) {
    backend.on("POST", "/api/v1/projects/p7/meetings/m1/action-items", Answer::rawJson(R"({"data": {}})"));
    openEditor({"p7", true, QStringLiteral("m1"), {}});
    ASSERT_TRUE(named("mt-pdf-es"));
    QStringList pdfs;
    for (auto* button : editor->findChildren<QPushButton*>())
        if (button->isVisible() && button->objectName().startsWith("mt-pdf-")) pdfs.append(button->text());
    EXPECT_EQ(pdfs, (QStringList{QString::fromUtf8("PDF · EN"), QString::fromUtf8("PDF · ES")}));
    static_cast<QCheckBox*>(named("mt-attendee-sub:s9"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return named("mt-pdf-en") && !named("mt-pdf-es"); }, 2000));
    EXPECT_EQ(static_cast<QPushButton*>(named("mt-pdf-en"))->text(), QString::fromUtf8("Minutes PDF · EN"));

    auto* body = static_cast<QLineEdit*>(named("mt-action-body"));
    body->setText(QStringLiteral("  Bring samples "));
    EXPECT_FALSE(test::taskFailure(editor->addItem()));
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/projects/p7/meetings/m1/action-items").isEmpty())
        << "no owner";
    auto* owner = static_cast<QComboBox*>(named("mt-owner"));
    owner->setCurrentIndex(owner->findData("client:c4"));
    emit owner->activated(owner->currentIndex());
    EXPECT_FALSE(test::taskFailure(editor->addItem()));
    const Json item = lastBody("POST", "/api/v1/projects/p7/meetings/m1/action-items");
    EXPECT_EQ(item["body"], "Bring samples");
    EXPECT_EQ(item["owner_name"], "Carla");
    EXPECT_FALSE(item.contains("owner_user_id") || item.contains("owner_supplier_id") ||
                 item.contains("due_on"));
    EXPECT_EQ(static_cast<QLineEdit*>(named("mt-action-body"))->text(), "");
    EXPECT_FALSE(test::taskFailure(editor->addItem()));
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/projects/p7/meetings/m1/action-items").size(), 1)
        << "empty text";
}

}  // namespace
}  // namespace hm
