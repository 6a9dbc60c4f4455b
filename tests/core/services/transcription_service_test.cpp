#include <gtest/gtest.h>

#include "core/services/transcription_service.h"
#include "service_test_helpers.h"
#include "support/fake_backend.h"
#include "support/fake_backend_multipart.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

TEST(TranscriptionServiceTest, SendsTheAudioAndTrimsTheText) {
    test::FakeBackend backend;
    TranscriptionService service(test::apiClientFor(backend));
    backend.on("POST", "/api/v1/ai/transcriptions",
               QList<Answer>{Answer::rawJson(R"({"data": {"text": "  two windows, one door \n"}})"),
                             Answer::rawJson(R"({"data": {"text": "   "}})"),
                             Answer::rawJson(R"({"text": "x"})"), Answer::error(500, "model down")});
    EXPECT_EQ(*test::runTask(service.transcribe("AUDIO", QString("pt"), QString("assistant"))).value,
              QString("two windows, one door"));
    const auto parts = test::parseMultipart(backend.lastRequest());
    ASSERT_EQ(parts.size(), 3);
    for (const auto& part : parts) {
        if (part.name == "audio") {
            EXPECT_EQ(part.filename, "audio");
            EXPECT_EQ(part.contentType, "audio/mp4");
            EXPECT_EQ(part.data, "AUDIO");
        } else {
            EXPECT_EQ(part.data, part.name == "language" ? "pt" : "assistant") << part.name.toStdString();
        }
    }

    EXPECT_EQ(*test::runTask(service.transcribe("AUDIO", std::nullopt)).value, std::nullopt);
    EXPECT_EQ(test::parseMultipart(backend.lastRequest()).size(), 1);
    EXPECT_EQ(*test::runTask(service.transcribe("AUDIO", std::nullopt)).value, std::nullopt);
    test::ConsoleLines console;
    EXPECT_EQ(*test::runTask(service.transcribe("AUDIO", std::nullopt)).value, std::nullopt);
    EXPECT_EQ(console.lines.size(), 1);
    EXPECT_TRUE(console.lines.value(0).startsWith("Transcription error: "));
}

}  // namespace
}  // namespace hm
