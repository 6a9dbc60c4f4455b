// A conversation of 10,000 messages, in the same run as its baselines: the time to open it (from the
// messages to the first painted frame) and to scroll it end to end, against a bare QListView over the same
// texts; and one poll that brings nothing new (request, parse, merge, change test, no repaint) against
// the raw transfer and JSON parse of the same bytes.
#include <benchmark/benchmark.h>

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>
#include <QStringListModel>
#include <functional>
#include <memory>

#include "core/async/poller.h"
#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/network/untrusted_json.h"
#include "core/services/secure_storage_service.h"
#include "core/services/secure_store_backend.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/chat_messages_state.h"
#include "presentation/features/messages/chat_message_list.h"
#include "presentation/features/messages/message_bubble.h"
#include "support/fake_backend.h"
#include "support/widget_bench.h"

namespace {

constexpr int kMessages = 10000;

QString chatText(int i) {
    return QStringLiteral("Message %1: the slab for the kitchen island arrives on Thursday, bay %2")
        .arg(i)
        .arg(i % 7);
}

const QList<hm::Message>& thread() {
    static const QList<hm::Message> messages = [] {
        QList<hm::Message> list;
        list.reserve(kMessages);
        for (int i = 0; i < kMessages; ++i) {
            hm::Message message;
            message.id = QString::number(i + 1);
            message.content = chatText(i);
            // Runs of one to three messages per sender, as a real conversation has.
            message.senderUserId = QString::number((i / 3) % 2 == 0 ? 7 : 2);
            message.createdAt =
                hm::DateTime::fromMicrosecondsSinceEpoch(1'746'352'800'000'000LL + i * 60'000'000LL, true);
            list.append(message);
        }
        return list;
    }();
    return messages;
}

QByteArray threadJson() {
    QByteArray body = "{\"data\": [";
    for (int i = 0; i < kMessages; ++i) {
        if (i) body += ',';
        body += "{\"id\": \"" + QByteArray::number(i + 1) +
                "\", \"conversation_id\": \"c1\", \"content\": \"" + chatText(i).toUtf8() +
                "\", \"sender_user_id\": \"" + QByteArray::number((i / 3) % 2 == 0 ? 7 : 2) +
                "\", \"type\": \"text\", \"is_read\": true, \"created_at\": \"2026-05-04T10:00:00Z\"}";
    }
    return body + "]}";
}

hm::MessageBubble* benchBubble(const QList<hm::Message>& messages, qsizetype index) {
    hm::MessageBubble::Options options;
    options.message = messages[index];
    options.isMe = messages[index].senderUserId == QStringLiteral("7");
    options.senderName = options.isMe ? QStringLiteral("Ana Reis") : QStringLiteral("Bruno Dias");
    options.isFirstInGroup = index == 0 || messages[index - 1].senderUserId != messages[index].senderUserId;
    options.onReply = [] {};
    return new hm::MessageBubble(std::move(options));
}

QStringList threadTexts() {
    QStringList texts;
    for (const hm::Message& message : thread()) texts << message.content;
    return texts;
}

void BM_ChatOpen(benchmark::State& state) {
    for (auto _ : state) {
        hm::ChatMessageList list(&benchBubble);
        list.resize(720, 900);
        list.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        list.setMessages(thread());
        hm::bench::paintNow(list.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_BareListViewOpen(benchmark::State& state) {
    const QStringList texts = threadTexts();
    for (auto _ : state) {
        QListView view;
        view.setWordWrap(true);
        view.setUniformItemSizes(false);
        view.resize(720, 900);
        view.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QStringListModel model(texts);
        view.setModel(&model);
        view.scrollToBottom();
        hm::bench::paintNow(view.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        view.setModel(nullptr);
    }
}

// From the newest message to the oldest and back, a page at a time, painting every step: `painted` is
// the widget whose paint shows the step. The chat builds older messages as the top comes near, which
// moves the scroll position; the walk follows it.
int scrollEndToEnd(
    QWidget* painted, QScrollBar* bar, const std::function<bool()>& olderToBuild = [] { return false; }) {
    const int page = std::max(1, bar->pageStep());
    int steps = 0;
    while (bar->value() > 0 || olderToBuild()) {
        bar->setValue(bar->value() - page);
        hm::bench::paintNow(painted);
        ++steps;
    }
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + page);
        hm::bench::paintNow(painted);
        ++steps;
    }
    return steps;
}

void BM_ChatScrollEndToEnd(benchmark::State& state) {
    hm::ChatMessageList list(&benchBubble);
    list.resize(720, 900);
    list.show();
    list.setMessages(thread());
    // The list scrolls to the newest message once its layout has settled.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QApplication::processEvents();
    hm::bench::paintNow(list.widget());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The message column covers the scroll area's viewport, which is therefore never painted itself.
        const int steps =
            scrollEndToEnd(list.widget(), list.verticalScrollBar(), [&list] { return list.buildOlder(); });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["pages"] = steps;
    }
}

void BM_BareListViewScrollEndToEnd(benchmark::State& state) {
    QStringListModel model(threadTexts());
    QListView view;
    view.setWordWrap(true);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(720, 900);
    view.setModel(&model);
    view.show();
    hm::bench::paintNow(view.viewport());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int steps = scrollEndToEnd(view.viewport(), view.verticalScrollBar());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["pages"] = steps;
    }
}

class BenchSecureStore : public hm::SecureStoreBackend {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        co_return key == QStringLiteral("auth_token") ? std::optional<QString>(QStringLiteral("t"))
                                                      : std::nullopt;
    }
    QCoro::Task<void> write(QString, QString) override { co_return; }
    QCoro::Task<void> remove(QString) override { co_return; }
};

hm::test::FakeBackend& chatBackend() {
    static hm::test::FakeBackend* server = [] {
        auto* s = new hm::test::FakeBackend;
        s->setRecording(false);
        s->on("GET", "/api/v1/auth/user",
              hm::test::Answer::rawJson(R"({"user": {"id": 7, "name": "Ana Reis", "email": "ana@acme.test",
                  "company": {"id": 3, "name": "Acme Stoneworks"}}})"));
        s->on("GET", "/api/v1/auth/settings", hm::test::Answer::rawJson(R"({"settings": {}})"));
        s->on("GET", "/api/v1/conversations/c1/messages", hm::test::Answer::rawJson(threadJson()));
        return s;
    }();
    return *server;
}

void BM_PollNothingChanged(benchmark::State& state) {
    hm::SecureStorageService::instance().setBackend(std::make_shared<BenchSecureStore>());
    hm::setBackendBaseUrl(chatBackend().apiUrl());
    auto container = std::make_unique<hm::state::ProviderContainer>();
    (void)container->read(hm::authProvider);
    while (container->read(hm::authProvider).status != hm::AuthStatus::authenticated)
        QApplication::processEvents();
    const auto provider = hm::chatMessagesProvider(QStringLiteral("c1"));
    int repaints = 0;
    auto subscription = container->listen(provider, [&repaints](const hm::ChatThreadState&) { ++repaints; });
    while (!container->read(provider).isLoaded) QApplication::processEvents();
    const auto notifier = container->notifier(provider);
    const int afterLoad = repaints;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        notifier->poller()->pollNow();
        while (notifier->poller()->isReading()) QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["repaints"] = repaints - afterLoad;
    subscription.close();
    container->dispose();
    hm::setBackendBaseUrl(std::nullopt);
}

void BM_RawTransferAndParse(benchmark::State& state) {
    QNetworkAccessManager network;
    const QUrl url(chatBackend().apiUrl() + QStringLiteral("/conversations/c1/messages"));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            QNetworkRequest request(url);
            request.setRawHeader("Accept", "application/json");
            std::unique_ptr<QNetworkReply> reply(network.get(request));
            co_await qCoro(reply.get()).waitForFinished();
            const QByteArray body = reply->readAll();
            hm::Json parsed;
            const hm::JsonRead read =
                hm::readUntrustedJson(std::string_view(body.constData(), size_t(body.size())), &parsed);
            benchmark::DoNotOptimize(read);
            benchmark::DoNotOptimize(parsed.size());
        }());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

BENCHMARK(BM_ChatOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareListViewOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChatScrollEndToEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareListViewScrollEndToEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PollNothingChanged)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RawTransferAndParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
