#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/state/error_text.h"
#include "data/state/crm/contracts_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/modules/pdf_pages.h"
#include "presentation/common/web/html_preview_widget.h"
#include "presentation/common/web/static_html_view.h"
#include "presentation/features/client_sections/section_test_support.h"
#include "presentation/features/contracts/contract_detail_screen.h"
#include "presentation/features/contracts/signed_pdf_preview.h"
#include "support/sample_pdf.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject contract(const QString& status, const QJsonObject& extra = {}) {
    QJsonObject object{{"id", "k1"},
                       {"company_id", "co1"},
                       {"project_id", "p1"},
                       {"client_id", "c1"},
                       {"number", "CT-7"},
                       {"title", "Deck install"},
                       {"body_html", "<p>Terms</p>"},
                       {"status", status},
                       {"client", QJsonObject{{"name", "Ann Lee"}, {"email", "ann@x.io"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

class ContractDetailFlowTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        host = SnackBarHost::install(&window);
        new QVBoxLayout(&window);
        window.resize(1000, 800);
        window.show();
    }
    void TearDown() override {
        delete screen;
        CrmStateTest::TearDown();
    }
    void answer(const QJsonObject& record, const QString& id = "k1") {
        backend->on("GET", "/api/v1/contracts/" + id, Answer::json(QJsonObject{{"data", record}}));
    }
    // Opens the page and waits until it shows the contract (or its failure).
    ContractDetailScreen* open(const QString& id = "k1", ContractDetailScreen::Hooks hooks = {}) {
        delete screen;
        if (!hooks.popOrGo) hooks.popOrGo = [this](const QString& fallback) { left << fallback; };
        screen = new ContractDetailScreen(*container, id, hooks, &window);
        window.layout()->addWidget(screen);
        EXPECT_TRUE(test::waitUntil([&] {
            QWidget* status = card("status");
            return (status && status->isVisible()) || test::findByText(screen, "Try again");
        }));
        return screen;
    }
    QWidget* card(const char* role) const {
        for (QWidget* widget : screen->findChildren<QWidget*>())
            if (widget->property("contractCard").toString() == role) return widget;
        return nullptr;
    }
    // The status card's title, second line and badge.
    QStringList heading() const {
        QStringList texts;
        for (QLabel* label : card("status")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!label->text().isEmpty()) texts << label->text();
        auto* badge = card("status")->findChild<QLabel*>("InfoChipLabel");
        texts << (badge ? badge->text() : QString("<no badge>"));
        return texts;
    }
    QString snack() const { return host->current() ? host->current()->text : QString(); }
    QStringList buttons() const {
        QStringList names;
        for (const char* name : {"contract-send", "contract-resend", "contract-delete"})
            if (test::findByName(screen, name)) names << name;
        return names;
    }
    static ContractDetailScreen::Hooks answering(std::optional<QString> email, int* asked) {
        ContractDetailScreen::Hooks hooks;
        hooks.askRecipient = [email, asked](QWidget*, bool,
                                            const Contract&) -> QCoro::Task<std::optional<QString>> {
            ++*asked;
            co_return email;
        };
        return hooks;
    }

    QWidget window;
    SnackBarHost* host = nullptr;
    QPointer<ContractDetailScreen> screen;
    QStringList left;
};

TEST_F(ContractDetailFlowTest, AFailedLoadOffersARetryThatShowsTheContract) {
    backend->on("GET", "/api/v1/contracts/k1", Answer::error(500, "down"));
    open();
    ASSERT_TRUE(test::findByText(screen, "Try again"));
    EXPECT_TRUE(test::findByText(screen, "Contract Details"));
    answer(contract("draft"));
    ASSERT_TRUE(test::clickText(screen, "Try again"));
    ASSERT_TRUE(test::waitUntil([&] { return card("status") && card("status")->isVisible(); }));
    EXPECT_EQ(heading(), (QStringList{"CT-7", "Deck install", "Draft"}));
}

TEST_F(ContractDetailFlowTest, TheStatusDecidesBadgeAndActions) {
    const struct {
        QString status;
        QString badge;
        QStringList buttons;
    } cases[] = {
        {"draft", "Draft", {"contract-send", "contract-delete"}},
        {"sent", "Sent", {"contract-resend", "contract-delete"}},
        {"viewed", "Viewed", {"contract-resend", "contract-delete"}},
        {"signed", "Signed", {"contract-delete"}},
        {"expired", "Expired", {"contract-delete"}},
        {"on_hold", "on_hold", {"contract-delete"}},
    };
    for (const auto& c : cases) {
        const QString id = "k-" + c.status;
        answer(contract(c.status, {{"id", id}}), id);
        open(id);
        EXPECT_EQ(heading().last(), c.badge) << c.status.toStdString();
        EXPECT_EQ(buttons(), c.buttons) << c.status.toStdString();
    }
}

TEST_F(ContractDetailFlowTest, HeadingRowsAndSignatureFollowWhatTheContractHas) {
    const struct {
        const char* id;
        QJsonObject extra;
        QStringList heading;
        bool signature;
    } cases[] = {
        {"no-number", {{"number", QJsonValue::Null}}, {"Deck install", "Sent"}, false},
        {"empty-title", {{"title", ""}}, {"CT-7", "Sent"}, false},
        {"markup-as-typed", {{"number", "<b>CT-8</b>"}}, {"<b>CT-8</b>", "Deck install", "Sent"}, false},
        {"signed-time-only",
         {{"signed_at", "2026-03-02T14:05:00Z"}, {"signed_by_name", "Ann Lee"}},
         {"CT-7", "Deck install", "Sent"},
         true},
    };
    for (const auto& c : cases) {
        QJsonObject extra = c.extra;
        extra.insert("id", c.id);
        answer(contract("sent", extra), c.id);
        open(c.id);
        EXPECT_EQ(heading(), c.heading) << c.id;
        EXPECT_EQ(card("signature") != nullptr, c.signature) << c.id;
        EXPECT_TRUE(test::findByText(screen, "ann@x.io")) << c.id;  // "Sent to"
        for (QLabel* label : card("status")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.id;
    }
}

TEST_F(ContractDetailFlowTest, SendAndResendPostTheAddressGivenAndReloadThePage) {
    backend->on("POST", "/api/v1/contracts/k1/send", Answer::empty());
    backend->on("POST", "/api/v1/contracts/k1/resend", Answer::empty());
    answer(contract("draft"));
    int asked = 0;
    const struct {
        const char* name;
        std::optional<QString> email;  // what the dialog answers; none: cancelled
        bool resend;
        QByteArray body;  // none sent when empty
        QString message;
    } cases[] = {
        {"cancelled", std::nullopt, false, "", ""},
        {"blank address", QString(), false, "{}", "Contract sent successfully"},
        {"resend to a typed address", QString("bo@y.io"), true, R"({"email":"bo@y.io"})",
         "Contract resent successfully"},
    };
    for (const auto& c : cases) {
        open("k1", answering(c.email, &asked));
        backend->clearRequests();
        screen->sendContract(c.resend);
        const QString path = QString("/api/v1/contracts/k1/") + (c.resend ? "resend" : "send");
        if (c.body.isEmpty()) {
            QTest::qWait(100);
            EXPECT_TRUE(backend->requests().isEmpty()) << c.name;
            continue;
        }
        ASSERT_TRUE(test::waitUntil([&] { return snack() == c.message; })) << c.name;
        EXPECT_EQ(QJsonDocument::fromJson(lastTo("POST", path).body), QJsonDocument::fromJson(c.body))
            << c.name;
        EXPECT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/contracts/k1") == 1; }))
            << c.name;
    }
    EXPECT_EQ(asked, 3);

    // The failure itself reaches the message helper, which words it.
    std::exception_ptr handed;
    SnackBarHelper::Hooks hooks;
    hooks.apiErrorUserMessage = [&handed](std::exception_ptr error) {
        handed = error;
        return QStringLiteral("worded failure");
    };
    SnackBarHelper::setHooks(hooks);
    backend->on("POST", "/api/v1/contracts/k1/send", Answer::error(422, "Client has no email"));
    open("k1", answering(QString(), &asked));
    screen->sendContract(false);
    const bool worded = test::waitUntil([&] { return snack() == "worded failure"; });
    SnackBarHelper::setHooks({});
    EXPECT_TRUE(worded) << snack().toStdString();
    EXPECT_TRUE(state::errorMessageOf(handed).contains("422"));
    EXPECT_TRUE(test::findByName(screen, "contract-send"));
}

TEST_F(ContractDetailFlowTest, TheSendDialogStartsFromTheClientsAddress) {
    backend->on("POST", "/api/v1/contracts/k1/send", Answer::empty());
    const struct {
        const char* name;
        QJsonObject client;
        QString shown;
        QString typed;
        QByteArray body;
    } cases[] = {
        {"client address kept", QJsonObject{{"name", "Ann Lee"}, {"email", "ann@x.io"}}, "ann@x.io", "",
         R"({"email":"ann@x.io"})"},
        {"no address, left empty", QJsonObject{{"name", "Ann Lee"}}, "", "", "{}"},
        {"typed address trimmed", QJsonObject{}, "", "  cy@z.io ", R"({"email":"cy@z.io"})"},
    };
    int round = 0;
    for (const auto& c : cases) {
        const QString id = QString("k%1").arg(++round);
        const QString path = "/api/v1/contracts/" + id + "/send";
        backend->on("POST", path, Answer::empty());
        answer(contract("draft", {{"id", id}, {"client", c.client}}), id);
        open(id);
        ASSERT_TRUE(test::click(test::findByName(screen, "contract-send"))) << c.name;
        QLineEdit* field = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            return (field = test::findByName<QLineEdit>(screen, "contractEmail"));
        })) << c.name;
        EXPECT_EQ(field->text(), c.shown) << c.name;
        if (!c.typed.isEmpty()) field->setText(c.typed);
        auto* dialog = qobject_cast<QDialog*>(field->window());
        ASSERT_TRUE(test::clickText(dialog, "Send")) << c.name;
        ASSERT_TRUE(test::waitUntil([&] { return requestCount("POST", path) == 1; })) << c.name;
        EXPECT_EQ(QJsonDocument::fromJson(lastTo("POST", path).body), QJsonDocument::fromJson(c.body))
            << c.name;
    }
}

TEST_F(ContractDetailFlowTest, DeletingArchivesThenLeavesForTheJob) {
    answer(contract("signed"));
    backend->on("DELETE", "/api/v1/contracts/k1", Answer::empty());
    open();
    ASSERT_TRUE(test::click(test::findByName(screen, "contract-delete")));
    ASSERT_TRUE(test::answerConfirmation(screen, "Cancel"));
    QTest::qWait(100);
    EXPECT_EQ(requestCount("DELETE", "/api/v1/contracts/k1"), 0);
    EXPECT_TRUE(left.isEmpty());

    ASSERT_TRUE(test::click(test::findByName(screen, "contract-delete")));
    ASSERT_TRUE(test::answerConfirmation(screen, "Archive"));
    ASSERT_TRUE(test::waitUntil([&] { return !left.isEmpty(); }));
    EXPECT_EQ(left, QStringList{"/projects/detail/p1"});
    EXPECT_EQ(requestCount("DELETE", "/api/v1/contracts/k1"), 1);
    EXPECT_EQ(snack(), "Contract deleted successfully");
}

TEST_F(ContractDetailFlowTest, ASignedPdfReplacesTheBodyAndABrokenOneSaysWhy) {
    answer(contract("signed", {{"has_signed_pdf", true}}));
    backend->on("GET", "/api/v1/contracts/k1/signed-pdf",
                Answer::text(test::samplePdf({"Signed by Ann Lee"}), "application/pdf"));
    open();
    auto* pdf = screen->findChild<SignedPdfPreview*>();
    ASSERT_TRUE(pdf);
    EXPECT_FALSE(test::findByName(screen, "contractBody"));
    ASSERT_TRUE(test::waitUntil([&] { return !pdf->isLoading(); }));
    EXPECT_EQ(pdf->errorText(), "");
    ASSERT_NE(pdf->pages(), nullptr);
    EXPECT_EQ(pdf->pages()->pageCount(), 1);

    answer(contract("signed", {{"id", "k2"}, {"has_signed_pdf", true}}), "k2");
    backend->on("GET", "/api/v1/contracts/k2/signed-pdf", Answer::text("not a pdf", "application/pdf"));
    open("k2");
    pdf = screen->findChild<SignedPdfPreview*>();
    ASSERT_TRUE(pdf);
    ASSERT_TRUE(test::waitUntil([&] { return !pdf->isLoading(); }));
    EXPECT_TRUE(pdf->errorText().startsWith("Error loading signed PDF: ")) << pdf->errorText().toStdString();
    EXPECT_TRUE(test::findByText(screen, pdf->errorText()));
    EXPECT_TRUE(test::findByName(screen, "contract-delete")->isEnabled());
}

TEST_F(ContractDetailFlowTest, TheBodyIsShownWithoutScriptsOrRemoteLoads) {
    const QString body =
        "<p>Terms</p><script>document.title='x'</script><img src=\"http://127.0.0.1:1/track.png\">";
    answer(contract("sent", {{"body_html", body}}));
    open();
    auto* preview = test::findByName<HtmlPreviewWidget>(screen, "contractBody");
    ASSERT_TRUE(preview);
    ASSERT_TRUE(test::waitUntil([&] { return preview->shown() == HtmlPreviewWidget::Shown::fallback; }));
    EXPECT_TRUE(preview->html()->endsWith("<body>" + body + "</body></html>"));
    auto* page = static_cast<StaticHtmlView*>(preview->findChild<QTextBrowser*>());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->toPlainText().contains("Terms"));
    EXPECT_FALSE(page->toPlainText().contains("document.title"));
    EXPECT_TRUE(
        page->loadResource(QTextDocument::ImageResource, QUrl("http://127.0.0.1:1/track.png")).isNull());
}

TEST_F(ContractDetailFlowTest, TwoPanesFromNineHundredPixels) {
    answer(contract("draft"));
    open();
    for (const int width : {899, 900, 640}) {
        screen->setParent(nullptr);
        screen->resize(width, 700);
        screen->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->isTwoPane(), width >= 900) << width;
    }
}

}  // namespace
}  // namespace hm
