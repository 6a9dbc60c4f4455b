#include "presentation/features/billing/detail/invoice_communication_card.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/models/sms_log.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

Invoice commInvoice(const char* extra) {
    Json json = Json::parse(
        R"({"id": "9", "company_id": "1", "invoice_number": "INV-9", "project_id": "4", "status": "sent",
        "issue_date": "2026-02-01T12:00:00Z", "due_date": "2026-03-03T12:00:00Z", "total": 100, "currency": "USD",
        "created_at": "2026-02-01T12:00:00Z", "updated_at": "2026-02-01T12:00:00Z"})");
    json.update(Json::parse(extra));
    return Invoice::fromJson(json);
}

TEST(InvoiceCommunicationCardTest, MergesMailsViewsAndTextsNewestFirst) {
    const QList<EmailLog> mails{
        EmailLog::fromJson(Json::parse(
            R"({"id": "m1", "company_id": "1", "recipient_email": "ana@mail.test", "subject": "Invoice",
            "type": "invoice", "status": "sent", "sent_at": "2026-02-03T10:00:00Z",
            "created_at": "2026-02-01T10:00:00Z"})")),
        EmailLog::fromJson(Json::parse(
            R"({"id": "m2", "company_id": "1", "recipient_email": "bo@mail.test", "type": "invoice",
            "status": "failed", "resendable": true, "error_message": "Mailbox full",
            "created_at": "2026-02-05T10:00:00Z"})"))};
    const QList<SmsLog> texts{SmsLog::fromJson(Json::parse(
        R"({"id": "s1", "company_id": "1", "message": "Your invoice", "recipient_phone": "555-1000",
        "type": "invoice", "status": "delivered", "sent_at": "2026-02-04T10:00:00Z",
        "created_at": "2026-02-04T09:00:00Z"})"))};
    const Invoice viewed = commInvoice(R"({"first_viewed_at": "2026-02-02T10:00:00Z",
        "last_viewed_at": "2026-02-06T10:00:00Z", "view_count": 3})");

    const QList<InvoiceCommEntry> all = InvoiceCommunicationCard::entries(&mails, viewed, &texts);
    QStringList order;
    for (const InvoiceCommEntry& entry : all) order << entry.id;
    EXPECT_EQ(order, (QStringList{"payment-view", "m2", "s1", "m1"}))
        << "the view counts at its last visit; a mail without a sending time at its creation";
    EXPECT_EQ(all[0].subtitle, QStringLiteral("3×"));
    EXPECT_EQ(all[0].status, QStringLiteral("opened"));
    EXPECT_TRUE(all[1].resendable);
    EXPECT_EQ(all[1].errorMessage, QStringLiteral("Mailbox full"));
    EXPECT_TRUE(all[1].emailLog.has_value());
    EXPECT_FALSE(all[2].emailLog.has_value()) << "text messages open nothing";

    // One failed list with the other loaded: only what is there, no view entry for an invoice never opened.
    const QList<InvoiceCommEntry> textsOnly =
        InvoiceCommunicationCard::entries(nullptr, commInvoice("{}"), &texts);
    ASSERT_EQ(textsOnly.size(), 1);
    EXPECT_EQ(textsOnly[0].id, QStringLiteral("s1"));
    const QList<InvoiceCommEntry> viewedOnce =
        InvoiceCommunicationCard::entries(nullptr, commInvoice(R"({"first_viewed_at": "2026-02-02T10:00:00Z",
            "view_count": 1})"),
                                          nullptr);
    ASSERT_EQ(viewedOnce.size(), 1);
    EXPECT_FALSE(viewedOnce[0].subtitle.has_value());
    EXPECT_TRUE(InvoiceCommunicationCard::entries(nullptr, commInvoice("{}"), nullptr).isEmpty());
}

TEST(InvoiceCommunicationCardTest, OnlySentQueuedAndOpenedAreGreen) {
    const struct {
        const char* status;
        QRgb colour;
    } cases[] = {{"sent", 0xFF2B7A48},   {"queued", 0xFF2B7A48},    {"opened", 0xFF2B7A48},
                 {"failed", 0xFFBF2E28}, {"delivered", 0xFF8C5A00}, {"bounced", 0xFF8C5A00}};
    for (const auto& c : cases)
        EXPECT_EQ(InvoiceCommunicationCard::statusColor(QString::fromLatin1(c.status)).rgba(), c.colour)
            << c.status;
}

}  // namespace
}  // namespace hm
