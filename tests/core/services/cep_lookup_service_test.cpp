#include <gtest/gtest.h>

#include "core/services/cep_lookup_service.h"
#include "service_test_helpers.h"
#include "support/fake_backend.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

TEST(CepLookupTest, FormatAndValidity) {
    const std::vector<std::tuple<const char*, bool, const char*>> cases = {
        {"01310-100", true, "01310-100"},     {"01310100", true, "01310-100"},
        {" 013 10 1 00 ", true, "01310-100"}, {"0131010", false, "0131010"},
        {"013101000", false, "013101000"},
    };
    for (const auto& [input, valid, formatted] : cases) {
        EXPECT_EQ(CepLookupService::isValidCepFormat(input), valid) << input;
        EXPECT_EQ(CepLookupService::formatCep(input), formatted) << input;
    }
}

TEST(CepLookupTest, FullStreet) {
    EXPECT_EQ((CepAddress{"", "Rua A", "Centro", "", ""}).fullStreet(), "Rua A, Centro");
    EXPECT_EQ((CepAddress{"", "Rua A", "", "", ""}).fullStreet(), "Rua A");
    EXPECT_EQ((CepAddress{"", "", "Centro", "", ""}).fullStreet(), "");
}

class CepLookupServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = CepLookupService::baseUrl();
        CepLookupService::baseUrl() = backend.baseUrl();
    }
    void TearDown() override { CepLookupService::baseUrl() = saved; }

    std::optional<CepAddress> lookup(const QString& cep) {
        return *test::runTask(CepLookupService::lookupCep(cep)).value;
    }

    test::FakeBackend backend;
    QString saved;
};

TEST_F(CepLookupServiceTest, LooksUpByTheEightDigits) {
    backend.on("GET", "/ws/01310100/json",
               Answer::rawJson(R"({"cep":"01310-100","logradouro":"Avenida Paulista","bairro":"Bela Vista",)"
                               R"("localidade":"São Paulo","uf":"SP","ibge":"3550308"})"));
    for (const char* typed : {"01310-100", "01310100", "013 101 00"}) {
        const auto address = lookup(typed);
        ASSERT_TRUE(address.has_value()) << typed;
        EXPECT_EQ(*address, (CepAddress{"01310-100", "Avenida Paulista", "Bela Vista", "São Paulo", "SP"}));
    }
    EXPECT_EQ(lookup("0131010"), std::nullopt);
    EXPECT_EQ(backend.requests().size(), 3);
}

TEST_F(CepLookupServiceTest, UnknownCodesAndBadAnswersGiveNothing) {
    backend.on("GET", "/ws/99999999/json", Answer::rawJson(R"({"erro": true})"));
    backend.on("GET", "/ws/88888888/json", Answer::rawJson(R"({"erro": "true"})"));
    backend.on("GET", "/ws/77777777/json", Answer::rawJson(R"({"logradouro": 12})"));
    backend.on("GET", "/ws/66666666/json", Answer::html("<html>"));
    backend.on("GET", "/ws/55555555/json", Answer::error(500, "down"));
    backend.on("GET", "/ws/44444444/json", Answer::drop());
    EXPECT_EQ(lookup("99999-999"), std::nullopt);
    EXPECT_EQ(lookup("88888-888"), CepAddress{});  // text "true" is not the service's flag
    for (const char* cep : {"77777777", "66666666", "55555555", "44444444"})
        EXPECT_EQ(lookup(cep), std::nullopt);
}

}  // namespace
}  // namespace hm
