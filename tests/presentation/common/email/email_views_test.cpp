#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTextBrowser>

#include "core/errors/app_exception.h"
#include "presentation/common/email/email_actions.h"
#include "presentation/common/email/email_content_dialog.h"
#include "presentation/common/web/static_html_view.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(EmailActionsTest, MailLinksCarryOneCheckedAddress) {
    const std::pair<const char*, const char*> rows[] = {
        {"  ana@example.com ", "mailto:ana@example.com"},
        {"ana+jobs@example.com", "mailto:ana%2Bjobs@example.com"},
        {"ana@example.com?cc=boss@example.com", nullptr},
        {"ana@example.com&body=hi", nullptr},
        {"ana@example.com, bob@example.com", nullptr},
        {"not an address", nullptr},
        {"", nullptr},
    };
    for (const auto& [address, link] : rows) {
        const std::optional<QUrl> url = EmailActions::mailtoFor(QString::fromLatin1(address));
        EXPECT_EQ(url ? std::optional(url->toString(QUrl::FullyEncoded)) : std::nullopt,
                  link ? std::optional(QString::fromLatin1(link)) : std::nullopt)
            << address;
    }
}

JsonValue json(const char* text) {
    return JsonValue(Json::parse(text));
}

TEST(EmailContentDialogTest, AttachmentNames) {
    const auto names = [](std::optional<JsonValue> detail, std::optional<JsonValue> entry) {
        return EmailContentDialog::attachmentNames(detail, entry);
    };
    EXPECT_EQ(
        names(
            json(R"({"attachments": [{"name": "quote.pdf"}, "x", {"size": 3}, {"name": ""}, {"name": 7}]})"),
            std::nullopt),
        QStringList({"quote.pdf", "7"}));
    EXPECT_EQ(names(std::nullopt, json(R"({"attachments": [{"name": "from-entry.pdf"}]})")),
              QStringList({"from-entry.pdf"}));
    EXPECT_TRUE(names(json(R"({"attachments": "quote.pdf"})"), std::nullopt).isEmpty());
}

EmailLog entry(std::optional<QString> subject, std::optional<QString> body) {
    EmailLog log;
    log.id = QStringLiteral("e1");
    log.recipientEmail = QStringLiteral("ana@example.com");
    log.type = QStringLiteral("invoice");
    log.status = QStringLiteral("delivered");
    log.subject = std::move(subject);
    log.bodyHtml = std::move(body);
    return log;
}

TEST(EmailContentDialogTest, BodyOrSummaryOrError) {
    QWidget window;
    window.resize(1000, 800);
    window.show();
    struct Row {
        const char* name;
        EmailLog listed;
        std::optional<EmailLog> detail;  // none: the load fails
        bool body;
        const char* shows;
    };
    const Row rows[] = {
        {"body as sent", entry(QStringLiteral("Your invoice"), std::nullopt),
         entry(QStringLiteral("ignored"),
               QStringLiteral("<p>Hello <script>alert(1)</script><a href='file:///x'>x</a></p>")),
         true, "Your invoice"},
        {"empty body of the detail wins over the entry", entry(std::nullopt, QStringLiteral("<p>listed</p>")),
         entry(std::nullopt, QString()), false, "Not available"},
        {"failed load", entry(QStringLiteral("S"), std::nullopt), std::nullopt, false, "Mail server down"},
    };
    for (const Row& row : rows) {
        const std::optional<EmailLog> detail = row.detail;
        EmailContentDialog::LoadDetail load = [detail](QString) -> QCoro::Task<EmailLog> {
            if (!detail) throw AppException(QStringLiteral("Mail server down"));
            co_return EmailLog(*detail);
        };
        auto* dialog = new EmailContentDialog(row.listed, load, &window);
        dialog->show();
        ASSERT_TRUE(test::waitUntil([&] { return !dialog->isLoading(); })) << row.name;
        QApplication::processEvents();
        EXPECT_TRUE(test::findByText(dialog, QString::fromLatin1(row.shows))) << row.name;
        auto* view = dialog->findChild<StaticHtmlView*>();
        EXPECT_EQ(view != nullptr, row.body) << row.name;
        if (view) {
            EXPECT_FALSE(view->openLinks());
            EXPECT_FALSE(view->openExternalLinks());
            EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("alert")));
            EXPECT_FALSE(
                view->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hosts")))
                    .isValid());
        }
        delete dialog;
    }
    // The type label titles an e-mail without a subject.
    EXPECT_TRUE(entry(std::nullopt, std::nullopt).typeLabel().size() > 0);
}

}  // namespace
}  // namespace hm
