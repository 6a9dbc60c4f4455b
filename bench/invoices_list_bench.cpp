// The invoice list at 5,000 invoices read as 50 pages of 100 from the loopback fake backend: the whole
// read through BillingRepository (requests, JSON, Invoice records) against the raw transfer and parse of the
// same pages; then one search keystroke applied to the loaded list up to its first painted table rows,
// against a bare QTableView over a QSortFilterProxyModel, in the same run.
#include <benchmark/benchmark.h>

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <memory>

#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/token_invalidation_manager.h"
#include "core/services/secure_storage_service.h"
#include "data/repositories/billing_repository.h"
#include "data/state/billing/invoices_filter.h"
#include "presentation/common/table/virtual_table.h"
#include "support/fake_backend.h"
#include "support/widget_bench.h"

namespace {

using hm::bench::paintNow;

constexpr int kPages = 50;
constexpr int kPerPage = 100;
constexpr int kInvoices = kPages * kPerPage;
const QString kSearch = QStringLiteral("pool 42");

QByteArray invoicesPage(int page) {
    QByteArray body = "{\"data\": [";
    for (int i = 0; i < kPerPage; ++i) {
        if (i) body += ',';
        const QByteArray n = QByteArray::number((page - 1) * kPerPage + i);
        body += "{\"id\": \"" + n + "\", \"company_id\": \"7\", \"invoice_number\": \"INV-" + n +
                "\", \"client_id\": \"" + n + "\", \"client_name\": \"Client " + n +
                "\", \"project_name\": \"Pool " + n + "\", \"project_code\": \"P-" + n +
                "\", \"issue_date\": \"2026-03-01T12:00:00.000000Z\", \"due_date\": "
                "\"2026-03-31T12:00:00.000000Z\","
                " \"currency\": \"USD\", \"status\": \"sent\", \"subtotal\": 900.5, \"tax\": 99.5, "
                "\"total\": 1000,"
                " \"total_paid\": 0, \"balance_due\": 1000, \"line_items\": [], \"notes\": null,"
                " \"created_at\": \"2026-03-01T12:00:00.000000Z\", \"updated_at\": "
                "\"2026-03-01T12:00:00.000000Z\"}";
    }
    body += "], \"meta\": {\"current_page\": " + QByteArray::number(page) +
            ", \"last_page\": " + QByteArray::number(kPages) + ", \"per_page\": 100}}";
    return body;
}

hm::test::FakeBackend& backend() {
    static hm::test::FakeBackend* server = [] {
        auto* s = new hm::test::FakeBackend;
        s->setRecording(false);
        s->on("GET", "/api/v1/invoices", [](const hm::test::RecordedRequest& request) {
            return hm::test::Answer::rawJson(
                invoicesPage(request.queryValue(QStringLiteral("page")).toInt()));
        });
        return s;
    }();
    return *server;
}

const QList<hm::Invoice>& loadedInvoices() {
    static const QList<hm::Invoice> invoices = [] {
        auto http = hm::buildNetworkClient(hm::HttpClient::Config{backend().apiUrl()},
                                           hm::SecureStorageService::instance());
        const hm::BillingRepository repository(std::make_shared<hm::ApiClient>(http));
        return QCoro::waitFor(repository.getInvoices()).items;
    }();
    return invoices;
}

void BM_InvoiceListFromFiftyPages(benchmark::State& state) {
    auto http = hm::buildNetworkClient(hm::HttpClient::Config{backend().apiUrl()},
                                       hm::SecureStorageService::instance());
    const hm::BillingRepository repository(std::make_shared<hm::ApiClient>(http));
    hm::TokenInvalidationManager::setToken(QStringLiteral("bench-token"), QStringLiteral("1"));
    for (auto _ : state) {
        const hm::WholeList<hm::Invoice> invoices = QCoro::waitFor(repository.getInvoices());
        benchmark::DoNotOptimize(invoices.items.size());
    }
    state.SetItemsProcessed(state.iterations() * kInvoices);
}

void BM_RawTransferAndParseOfFiftyPages(benchmark::State& state) {
    QNetworkAccessManager network;
    for (auto _ : state) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            for (int page = 1; page <= kPages; ++page) {
                QNetworkRequest request(QUrl(backend().apiUrl() +
                                             QStringLiteral("/invoices?per_page=100&page=") +
                                             QString::number(page)));
                request.setRawHeader("Authorization", "Bearer bench-token");
                std::unique_ptr<QNetworkReply> reply(network.get(request));
                co_await qCoro(reply.get()).waitForFinished();
                const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
                benchmark::DoNotOptimize(document.isObject());
            }
        }());
    }
    state.SetItemsProcessed(state.iterations() * kInvoices);
}

// One keystroke: the filter runs over every loaded invoice and the table shows the matches.
void BM_InvoiceSearchToFirstRows(benchmark::State& state) {
    const QList<hm::Invoice>& all = loadedInvoices();
    hm::VirtualTable table;
    table.setColumns({{QStringLiteral("Invoice"), std::nullopt, 2, nullptr},
                      {QStringLiteral("Client"), std::nullopt, 2, nullptr},
                      {QStringLiteral("Job"), std::nullopt, 2, nullptr},
                      {QStringLiteral("Total"), 142, 1, nullptr}});
    table.resize(1200, 800);
    table.show();
    hm::InvoicesFilter filter;
    filter.search = kSearch;
    for (auto _ : state) {
        const QList<hm::Invoice> shown = filter.apply(all);
        table.setRows(int(shown.size()), [shown](int row, int column, int role) -> QVariant {
            if (role != Qt::DisplayRole) return {};
            const hm::Invoice& invoice = shown.at(row);
            switch (column) {
                case 0:
                    return invoice.invoiceNumber;
                case 1:
                    return invoice.clientName.value_or(QString());
                case 2:
                    return invoice.projectName.value_or(QString());
                default:
                    return QString::number(invoice.total, 'f', 2);
            }
        });
        paintNow(table.view()->viewport());
        state.counters["rows"] = double(shown.size());
    }
}

void BM_BareTableSearchToFirstRows(benchmark::State& state) {
    const QList<hm::Invoice>& all = loadedInvoices();
    QStandardItemModel model(0, 4);
    for (const hm::Invoice& invoice : all)
        model.appendRow({new QStandardItem(invoice.invoiceNumber),
                         new QStandardItem(invoice.clientName.value_or(QString())),
                         new QStandardItem(invoice.projectName.value_or(QString())),
                         new QStandardItem(QString::number(invoice.total, 'f', 2))});
    hm::bench::benchBareTableSearch(state, model, kSearch);
}

}  // namespace

BENCHMARK(BM_RawTransferAndParseOfFiftyPages)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InvoiceListFromFiftyPages)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InvoiceSearchToFirstRows)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareTableSearchToFirstRows)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
