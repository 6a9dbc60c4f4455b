#include <gtest/gtest.h>

#include <stdexcept>

#include "../record_test_helpers.h"
#include "data/models/api_action_result.h"
#include "data/models/quotes/discount_preset.h"
#include "data/models/quotes/document_template.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/workflow_email_template.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(QuotePdfSettings, DefaultsRoundTripAndStrictTypes) {
    const QuotePdfSettings defaults;
    EXPECT_EQ(QuotePdfSettings::fromJson(Json::object()), defaults);
    EXPECT_EQ(test::roundTrip(defaults), defaults);
    EXPECT_EQ(defaults.toJson().size(), 66u);
    EXPECT_EQ(defaults.primaryColor, QStringLiteral("#15181B"));
    EXPECT_EQ(defaults.presetGroup, QStringLiteral("quote"));

    const auto s = QuotePdfSettings::fromJson(parse(R"({"header_font_size": 12.9, "logo_width": 100,
        "show_logo": null, "show_signature": null, "element_styles": {"footer": {}, "logo": {"is_bold": true,
        "font_size": 9}}, "header_title": "Estimate", "created_at": "2024-01-01T00:00:00Z"})"));
    EXPECT_EQ(s.headerFontSize, 12);
    EXPECT_EQ(s.logoWidth, 100.0);
    EXPECT_TRUE(s.showLogo);
    EXPECT_FALSE(s.showSignature);
    ASSERT_EQ(s.elementStyles.size(), 2u);
    EXPECT_EQ(s.elementStyles.entryAt(0).first, QStringLiteral("footer"));
    EXPECT_TRUE(s.elementStyles.entryAt(0).second.visible);
    EXPECT_FALSE(s.elementStyles.entryAt(0).second.isBold);
    EXPECT_EQ(s.elementStyles.entryAt(1).second.isBold, true);
    EXPECT_EQ(test::roundTrip(s), s);

    for (const char* styles : {"[]", "5"})
        EXPECT_TRUE(
            QuotePdfSettings::fromJson(parse((std::string(R"({"element_styles": )") + styles + "}").c_str()))
                .elementStyles.empty());
    EXPECT_EQ(readError<QuotePdfSettings>(R"({"element_styles": {"footer": null}})"),
              "element_styles.footer: expected an object, found null");
    EXPECT_EQ(readError<QuotePdfSettings>(R"({"header_font_size": "12"})"),
              "header_font_size: expected a number, found text");
    EXPECT_EQ(readError<QuotePdfSettings>(R"({"primary_color": 255})"),
              "primary_color: expected text, found an integer");

    // Copies change members by assignment: a cleared optional member is gone, the others stay.
    QuotePdfSettings copy = s;
    copy.headerTitle.reset();
    EXPECT_FALSE(copy.headerTitle);
    EXPECT_TRUE(copy.showLogo);
}

TEST(QuotePdfSettings, ColourTexts) {
    struct Case {
        const char* hex;
        qint64 argb;
    };
    for (const Case& c : {Case{"#4A7C59", 0xFF4A7C59}, Case{"4A7C59", 0xFF4A7C59},
                          Case{"#15181b", 0xFF15181B}, Case{"#80FF0000", 0xFF80FF0000}, Case{"", 0xFF},
                          Case{"#FFF", 0xFFFFF}, Case{"4A#7C59", 0xFF4A7C59}})
        EXPECT_EQ(pdfColorToInt(QString::fromLatin1(c.hex)), c.argb) << c.hex;
    EXPECT_THROW(pdfColorToInt(QStringLiteral("#GGGGGG")), JsonReadError);
    EXPECT_THROW(pdfColorToInt(QStringLiteral("##123456")), JsonReadError);
}

TEST(DocumentTemplate, TemplatesCarryTheirSettings) {
    const char* base = R"({"id": 42, "doc_type": "quote", "name": "Standard")";
    auto with = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    for (const char* settings : {"", R"(, "settings": null)", R"(, "settings": {})"})
        EXPECT_EQ(DocumentTemplate::fromJson(with(settings)).settings, QuotePdfSettings{}) << settings;
    const auto t =
        DocumentTemplate::fromJson(with(R"(, "sort_order": 2.7, "settings": {"page_format": "letter"})"));
    EXPECT_EQ(t.id, QStringLiteral("42"));
    EXPECT_EQ(t.sortOrder, 2);
    EXPECT_FALSE(t.isDefault);
    EXPECT_EQ(t.settings.pageFormat, QStringLiteral("letter"));
    EXPECT_EQ(test::roundTrip(t), t);
    EXPECT_EQ(readError<DocumentTemplate>(with(R"(, "settings": [])")),
              "settings: expected an object, found an array");
    EXPECT_EQ(readError<DocumentTemplate>(with(R"(, "settings": {"show_logo": "no"})")),
              "settings.show_logo: expected a boolean, found text");
    EXPECT_EQ(documentTemplateDocType(DocumentTemplateType::invoice), QStringLiteral("invoice"));
}

TEST(DiscountPreset, FixedOrPercentage) {
    const auto p =
        DiscountPreset::fromJson(parse(R"({"id": 1, "company_id": 2, "name": "Loyal", "value": "12.5",
        "sort_order": 3.9})"));
    EXPECT_TRUE(p.isFixed());
    EXPECT_EQ(p.id + p.companyId, QStringLiteral("12"));
    EXPECT_EQ(p.value, 12.5);
    EXPECT_EQ(p.sortOrder, 3);
    EXPECT_TRUE(p.isActive);
    EXPECT_EQ(test::roundTrip(p), p);
    for (const char* type : {"percentage", "Fixed", " fixed"}) {
        DiscountPreset other = p;
        other.type = QString::fromLatin1(type);
        EXPECT_FALSE(other.isFixed()) << type;
    }
    for (const char* value : {R"("abc")", "true"})
        EXPECT_EQ(
            DiscountPreset::fromJson(parse((std::string(R"({"name": "n", "value": )") + value + "}").c_str()))
                .value,
            0.0);
    EXPECT_EQ(readError<DiscountPreset>(R"({"name": "n", "sort_order": "3"})"),
              "sort_order: expected a number, found text");
}

TEST(WorkflowEmailTemplate, ReadsChecksAndWritesEditableMembers) {
    const char* base = R"({"id": "t", "name": "Sent", "slug": "quote-sent", "subject": "Your quote",
        "body_html": "<p>Hi</p>", "trigger_event": "quote_sent")";
    auto with = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    const auto t = WorkflowEmailTemplate::fromJson(with(R"(, "available_variables": {"client_name": 5})"));
    EXPECT_TRUE(t.isActive);
    EXPECT_FALSE(t.isSystem);
    EXPECT_EQ(t.sortOrder, 0);
    EXPECT_EQ(t.toJson().dump(), R"({"name":"Sent","subject":"Your quote","body_html":"<p>Hi</p>",)"
                                 R"("trigger_event":"quote_sent","is_active":true,"sort_order":0})");
    const auto custom = WorkflowEmailTemplate::fromJson(with(R"(, "reply_to_mode": "custom",
        "reply_to_email": "a@b.c", "sort_order": 2)"));
    EXPECT_EQ(custom.sortOrder, 2);
    EXPECT_EQ(custom.toJson()["reply_to_mode"], "custom");
    EXPECT_EQ(custom.toJson()["reply_to_email"], "a@b.c");

    EXPECT_EQ(readError<WorkflowEmailTemplate>(with(R"(, "sort_order": 2.0)")),
              "sort_order: expected a whole number, found a real number");
    EXPECT_EQ(readError<WorkflowEmailTemplate>(with(R"(, "available_variables": [])")),
              "available_variables: expected an object, found an array");
    EXPECT_EQ(readError<WorkflowEmailTemplate>(with(R"(, "updated_at": "later")")),
              "updated_at: invalid date format: later");
    Json numeric = with("");
    numeric["id"] = 7;
    EXPECT_EQ(readError<WorkflowEmailTemplate>(numeric), "id: expected text, found an integer");

    EXPECT_EQ(
        WorkflowEmailTemplateOption::fromJson(parse(R"({"id": "t", "slug": "s", "name": "n"})")).triggerEvent,
        QString());
}

TEST(ApiActionResult, SuccessIsSharedAndFailuresKeepTheThrownValue) {
    const ApiActionResult& first = ApiActionResult::succeeded();
    EXPECT_EQ(&first, &ApiActionResult::succeeded());
    EXPECT_TRUE(first.success());
    EXPECT_FALSE(first.error());

    const std::runtime_error thrown("offline");
    ApiActionResult failure = [&] {
        try {
            throw thrown;
        } catch (...) {
            return ApiActionResult::failed(std::current_exception());
        }
    }();
    EXPECT_FALSE(failure.success());
    try {
        std::rethrow_exception(failure.error());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "offline");
    }
}

}  // namespace
}  // namespace hm
