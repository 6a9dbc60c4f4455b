#include <gtest/gtest.h>

#include "data/models/crm/client.h"
#include "data/models/project/project.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

QuoteFormModel partyModel(std::optional<Quote> quote = std::nullopt) {
    return QuoteFormModel({.quote = std::move(quote),
                           .projectId = std::nullopt,
                           .settingsCurrency = std::nullopt,
                           .metric = false,
                           .now = QDateTime(QDate(2026, 2, 1), QTime(9, 0))});
}

Client partyClient(const char* accountId, const char* accountName) {
    Client client;
    client.id = QStringLiteral("c1");
    client.name = QStringLiteral("Ana Souza");
    if (accountId) client.accountId = QString::fromLatin1(accountId);
    if (accountName) client.accountName = QString::fromLatin1(accountName);
    return client;
}

Project partyJob() {
    Project job;
    job.id = QStringLiteral("p1");
    job.title = QStringLiteral("Hall bath");
    job.clientId = QStringLiteral("c1");
    return job;
}

TEST(QuoteFormPartyTest, TheJobAndItsClientSettleTheBillToChoice) {
    struct Case {
        const char* name;
        std::optional<Client> client;
        const char* jobBillToType;
        const char* jobBillToAccountId;
        const char* jobBillToAccountName;
        const char* jobAccountName;
        bool shown;
        const char* kind;
        std::optional<QString> accountName;
        std::optional<QString> jobClientName;
    };
    const Case cases[] = {
        {"client in an account", partyClient("a1", "Costa Group"), "client", nullptr, nullptr, nullptr, true,
         "account", QStringLiteral("Costa Group"), QStringLiteral("Ana Souza")},
        {"job billed to an account", partyClient(nullptr, nullptr), "account", "a2", "Harbor HOA", nullptr,
         true, "account", QStringLiteral("Harbor HOA"), QStringLiteral("Ana Souza")},
        {"job's account without a bill-to type", partyClient(nullptr, nullptr), "client", "a2", nullptr,
         "Harbor Holdings", true, "client", QStringLiteral("Harbor Holdings"), QStringLiteral("Ana Souza")},
        {"client without any account", partyClient(nullptr, nullptr), "account", nullptr, nullptr, nullptr,
         false, "client", std::nullopt, QStringLiteral("Ana Souza")},
        {"empty account id is none", partyClient("", "Ghost"), "client", nullptr, nullptr, nullptr, false,
         "client", std::nullopt, QStringLiteral("Ana Souza")},
        {"job without a client", std::nullopt, "account", "a2", "Harbor HOA", nullptr, false, "client",
         std::nullopt, QStringLiteral("Harbor HOA")},
        {"job without a client or account", std::nullopt, "client", nullptr, nullptr, nullptr, false,
         "client", std::nullopt, std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QuoteFormModel model = partyModel();
        Project job = partyJob();
        job.billToType = QString::fromLatin1(row.jobBillToType);
        if (row.jobBillToAccountId) job.billToAccountId = QString::fromLatin1(row.jobBillToAccountId);
        if (row.jobBillToAccountName) job.billToAccountName = QString::fromLatin1(row.jobBillToAccountName);
        if (row.jobAccountName) job.accountName = QString::fromLatin1(row.jobAccountName);
        EXPECT_TRUE(model.chooseJob(job));
        model.applyJobParty(job, row.client);
        EXPECT_EQ(model.billToShown, row.shown);
        EXPECT_EQ(model.billToType, QString::fromLatin1(row.kind));
        EXPECT_EQ(model.billToAccountName, row.accountName);
        EXPECT_EQ(model.jobClientName, row.jobClientName);
        if (row.client) {
            EXPECT_EQ(model.clientId, QStringLiteral("c1"));
        }
        // What the save sends follows the choice.
        const QuoteFields fields = model.createFields();
        EXPECT_EQ(fields.billToAccountId.has_value(), row.shown && QLatin1String(row.kind) == u"account");
    }
}

TEST(QuoteFormPartyTest, AnEditedQuoteKeepsItsKindWhileTheJobStillGivesAnAccount) {
    Quote quote;
    quote.id = QStringLiteral("q1");
    quote.projectId = QStringLiteral("p1");
    quote.billToType = QStringLiteral("client");
    QuoteFormModel kept = partyModel(quote);
    kept.applyJobParty(partyJob(), partyClient("a1", "Costa Group"));
    EXPECT_TRUE(kept.billToShown);
    EXPECT_EQ(kept.billToType, QStringLiteral("client"));  // never the job's default

    quote.billToType = QStringLiteral("account");
    QuoteFormModel lost = partyModel(quote);
    lost.applyJobParty(partyJob(), partyClient(nullptr, nullptr));
    EXPECT_FALSE(lost.billToShown);
    EXPECT_EQ(lost.billToType, QStringLiteral("client"));
    EXPECT_FALSE(lost.billToAccountId);
}

TEST(QuoteFormPartyTest, TheJobsTeamFillsOnlyEmptyChoicesOfANewQuote) {
    Project job = partyJob();
    job.salespersonId = QStringLiteral("");
    User seller;
    seller.id = QStringLiteral("u7");
    job.salesperson = seller;
    job.assignedTo = QStringLiteral("u8");
    QuoteFormModel fresh = partyModel();
    fresh.managerId = QStringLiteral("u2");  // picked before the job's load ended
    fresh.applyJobParty(job, partyClient(nullptr, nullptr));
    EXPECT_EQ(fresh.salespersonId, QStringLiteral("u7"));  // an empty id falls back to the embedded user
    EXPECT_EQ(fresh.managerId, QStringLiteral("u2"));

    Quote quote;
    quote.id = QStringLiteral("q1");
    QuoteFormModel edited = partyModel(quote);
    edited.applyJobParty(job, partyClient(nullptr, nullptr));
    EXPECT_FALSE(edited.salespersonId);
    EXPECT_FALSE(edited.managerId);
}

TEST(QuoteFormPartyTest, ClearingTheJobKeepsTheClientAndAChosenJobIsNotReloaded) {
    QuoteFormModel model = partyModel();
    const Project job = partyJob();
    EXPECT_TRUE(model.chooseJob(job));
    model.applyJobParty(job, partyClient("a1", "Costa Group"));
    ASSERT_EQ(model.billToType, QStringLiteral("account"));
    EXPECT_TRUE(model.billToDefaultApplied);
    EXPECT_FALSE(model.chooseJob(job));  // the same job again
    model.billToType = QStringLiteral("client");
    model.applyJobParty(job, partyClient("a1", "Costa Group"));
    EXPECT_EQ(model.billToType, QStringLiteral("client"));  // the default is applied once per chosen job

    EXPECT_FALSE(model.chooseJob(std::nullopt));
    EXPECT_FALSE(model.projectId);
    EXPECT_EQ(model.clientId, QStringLiteral("c1"));
    EXPECT_EQ(model.clientName, QStringLiteral("Ana Souza"));
    EXPECT_FALSE(model.billToShown);
    EXPECT_EQ(model.billToType, QStringLiteral("client"));
    EXPECT_FALSE(model.billToAccountId);
    EXPECT_FALSE(model.jobClientName);

    Project other = partyJob();
    other.id = QStringLiteral("p2");
    EXPECT_TRUE(model.chooseJob(other));
    EXPECT_FALSE(model.billToDefaultApplied);
}

}  // namespace
}  // namespace hm
