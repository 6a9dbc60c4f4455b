#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <stdexcept>

#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/colors/unified_color_picker_dialog.h"

namespace hm {
namespace {

using RemoveAction = UnifiedColorPickerDialog::RemoveAction;

// A company whose record the fake backend updates in memory.
struct FakeCompany {
    QList<CompanyColor> colours;
    std::optional<JsonValue> portal;
    QList<QString> sent;
    bool fail = false;

    CompanyColorSource source() {
        CompanyColorSource s;
        s.companyId = QStringLiteral("12");
        s.colors = [this] { return colours; };
        s.portalSettings = [this] { return portal; };
        s.updateCompany = [this](QString, JsonValue body) -> QCoro::Task<void> {
            sent << QString::fromStdString(body->dump());
            if (fail) throw std::runtime_error("The server is unavailable.");
            if (body->at("portal_settings").contains("brand_colors"))
                colours = company_colors::fromPortalSettings(JsonValue(body->at("portal_settings")));
            co_return;
        };
        return s;
    }
};

UnifiedColorPickerDialog::Prompts answers(RemoveAction inUse, std::optional<CompanyColor> replacement,
                                          int* replacementAsked = nullptr) {
    UnifiedColorPickerDialog::Prompts prompts;
    prompts.colorForm = [](QWidget*, QString, QString,
                           QString hex) -> QCoro::Task<std::optional<CompanyColor>> {
        co_return CompanyColor{hex, QStringLiteral("Brand")};
    };
    prompts.inUse = [inUse](QWidget*) -> QCoro::Task<RemoveAction> { co_return inUse; };
    prompts.replacement = [replacement, replacementAsked](
                              QWidget*, QList<CompanyColor>) -> QCoro::Task<std::optional<CompanyColor>> {
        if (replacementAsked) ++*replacementAsked;
        co_return replacement;
    };
    return prompts;
}

class UnifiedColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override { AppLocalizations::clearCurrent(); }
};

TEST_F(UnifiedColorPickerTest, ConfirmDeliversTheSelectionOnlyOnce) {
    QStringList delivered;
    UnifiedColorPickerDialog untouched(
        QStringLiteral("1976d2"), [&](const QString& hex) { delivered << hex; }, std::nullopt, {}, {},
        nullptr);
    untouched.confirm();
    EXPECT_EQ(delivered, QStringList{QStringLiteral("1976d2")});  // as given, no "#" added

    UnifiedColorPickerDialog picked(
        QStringLiteral("1976d2"), [&](const QString& hex) { delivered << hex; }, std::nullopt, {}, {},
        nullptr);
    picked.updateHex(QStringLiteral("388E3C"));
    EXPECT_EQ(picked.currentHex(), QStringLiteral("#388E3C"));
    picked.reject();
    EXPECT_EQ(delivered.size(), 1);
}

TEST_F(UnifiedColorPickerTest, TwentySavedColoursStopTheAddition) {
    FakeCompany company;
    for (int i = 0; i < kMaxCompanyColors; ++i)
        company.colours << CompanyColor{QStringLiteral("#00000%1").arg(i % 10), {}};
    UnifiedColorPickerDialog dialog(QStringLiteral("#1976D2"), {}, std::nullopt, {}, company.source(),
                                    nullptr);
    int formsOpened = 0;
    auto prompts = answers(RemoveAction::cancel, std::nullopt);
    prompts.colorForm = [&](QWidget*, QString, QString, QString) -> QCoro::Task<std::optional<CompanyColor>> {
        ++formsOpened;
        co_return std::nullopt;
    };
    dialog.setPrompts(prompts);
    EXPECT_FALSE(dialog.canAddCompanyColor());
    QCoro::waitFor(dialog.addCompanyColor());
    EXPECT_EQ(formsOpened, 0);
    EXPECT_TRUE(company.sent.isEmpty());
}

TEST_F(UnifiedColorPickerTest, RemovalAsksOnlyWhenThePortalUsesTheColour) {
    const CompanyColor blue{QStringLiteral("#1976D2"), QStringLiteral("Blue")};
    const CompanyColor green{QStringLiteral("#388E3C"), QStringLiteral("Green")};
    const struct {
        const char* name;
        QList<CompanyColor> saved;
        const char* portal;
        RemoveAction answer;
        std::optional<CompanyColor> replacement;
        int replacementAsks;
        QStringList sent;
    } cases[] = {
        {"not in use",
         {blue, green},
         R"({"primary_color":"#000000"})",
         RemoveAction::cancel,
         std::nullopt,
         0,
         {R"({"portal_settings":{"brand_colors":[{"label":"Green","hex":"#388E3C"}]}})"}},
        {"cancelled",
         {blue, green},
         R"({"accent_color":"1976d2"})",
         RemoveAction::cancel,
         std::nullopt,
         0,
         {}},
        {"replaced",
         {blue, green},
         R"({"accent_color":"1976d2"})",
         RemoveAction::replace,
         green,
         1,
         {R"({"portal_settings":{"accent_color":"#388E3C"}})",
          R"({"portal_settings":{"brand_colors":[{"label":"Green","hex":"#388E3C"}]}})"}},
        {"replacement not chosen",
         {blue, green},
         R"({"accent_color":"1976d2"})",
         RemoveAction::replace,
         std::nullopt,
         1,
         {}},
        {"only colour",
         {blue},
         R"({"primary_color":"#1976D2"})",
         RemoveAction::replace,
         green,
         0,
         {R"({"portal_settings":{"brand_colors":[]}})"}},
        {"removed anyway",
         {blue, green},
         R"({"primary_color":"#1976D2"})",
         RemoveAction::removeAnyway,
         std::nullopt,
         0,
         {R"({"portal_settings":{"brand_colors":[{"label":"Green","hex":"#388E3C"}]}})"}},
    };
    for (const auto& row : cases) {
        FakeCompany company;
        company.colours = row.saved;
        company.portal = JsonValue(Json::parse(row.portal));
        UnifiedColorPickerDialog dialog(QStringLiteral("#1976D2"), {}, std::nullopt, {}, company.source(),
                                        nullptr);
        int asked = 0;
        dialog.setPrompts(answers(row.answer, row.replacement, &asked));
        QCoro::waitFor(dialog.removeCompanyColor(0));
        EXPECT_EQ(asked, row.replacementAsks) << row.name;
        EXPECT_EQ(company.sent, row.sent) << row.name;
    }
}

TEST_F(UnifiedColorPickerTest, FailedSaveClearsTheBusyStateAndKeepsTheList) {
    FakeCompany company;
    company.colours = {CompanyColor{QStringLiteral("#1976D2"), QStringLiteral("Blue")}};
    company.fail = true;
    UnifiedColorPickerDialog dialog(QStringLiteral("#F57C00"), {}, std::nullopt, {}, company.source(),
                                    nullptr);
    dialog.setPrompts(answers(RemoveAction::cancel, std::nullopt));
    QCoro::waitFor(dialog.addCompanyColor());
    ASSERT_EQ(company.sent.size(), 1);
    EXPECT_TRUE(company.sent.first().contains(QStringLiteral("#F57C00")));
    EXPECT_FALSE(dialog.isSaving());
    EXPECT_EQ(company.colours.size(), 1);
}

}  // namespace
}  // namespace hm
