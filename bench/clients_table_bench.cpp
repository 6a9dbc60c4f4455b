// The clients table against a bare QTableView over a QStandardItemModel in the same run, at 100,000
// clients that arrive in pages of 50 as the list loads them: time to the first painted rows, time for all
// pages to be taken in, time from a search result to its painted rows, and the memory the list holds.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include "data/models/crm/client.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/clients/clients_table.h"
#include "presentation/theme/app_theme.h"
#include "support/widget_bench.h"

namespace {

using hm::bench::paintNow;

constexpr int kClients = 100000;
constexpr int kPage = 50;
constexpr int kColumns = 9;
const QString kSearch = QStringLiteral("stone 42");

hm::Client makeClient(int i) {
    hm::Client client;
    client.id = QString::number(i + 1);
    client.name = QStringLiteral("Client %1 Stoneworks").arg(i % 9973);
    client.type = i % 3 == 0 ? hm::ClientType::dealer : hm::ClientType::customer;
    client.email = QStringLiteral("client%1@example.com").arg(i);
    client.phone = QStringLiteral("+1555%1").arg(1000000 + i);
    client.city = QStringLiteral("Springfield");
    client.projectsCount = i % 7;
    client.activeProjectsCount = i % 3;
    if (i % 5 == 0) client.tags = {QStringLiteral("vip")};
    return client;
}

const QList<hm::Client>& allClients() {
    static const QList<hm::Client> list = [] {
        QList<hm::Client> clients;
        clients.reserve(kClients);
        for (int i = 0; i < kClients; ++i) clients.append(makeClient(i));
        return clients;
    }();
    return list;
}

QList<QStandardItem*> standardRow(const hm::Client& client) {
    return {
        new QStandardItem(),
        new QStandardItem(client.name),
        new QStandardItem(client.type == hm::ClientType::dealer ? QStringLiteral("Business")
                                                                : QStringLiteral("Individual")),
        new QStandardItem(client.email.value_or(QString())),
        new QStandardItem(client.phone.value_or(QString())),
        new QStandardItem(client.city.value_or(QString())),
        new QStandardItem(QStringLiteral("%1/%2").arg(client.activeProjectsCount).arg(client.projectsCount)),
        new QStandardItem(client.tags.join(QStringLiteral(", "))),
        new QStandardItem()};
}

// Resident memory in kilobytes.
long residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

hm::ClientsTable* newTable(const QSet<QString>* selected) {
    hm::ClientsTable::Hooks hooks;
    hooks.isSelected = [selected](const QString& id) { return selected->contains(id); };
    auto* table = new hm::ClientsTable(std::move(hooks));
    table->resize(1200, 800);
    table->show();
    QApplication::processEvents();
    return table;
}

QTableView* newView() {
    auto* view = new QTableView;
    view->resize(1200, 800);
    view->show();
    QApplication::processEvents();
    return view;
}

void BM_ClientsTableFirstRows(benchmark::State& state) {
    allClients();  // the shared records are made before any timing starts
    const QSet<QString> selected;
    for (auto _ : state) {
        std::unique_ptr<hm::ClientsTable> table(newTable(&selected));
        QElapsedTimer timer;
        timer.start();
        QList<hm::Client> loaded = allClients().mid(0, kPage);
        table->setClients(&loaded);
        paintNow(table->table()->view()->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_BareTableFirstRows(benchmark::State& state) {
    allClients();  // the shared records are made before any timing starts
    for (auto _ : state) {
        std::unique_ptr<QTableView> view(newView());
        QElapsedTimer timer;
        timer.start();
        QStandardItemModel model(0, kColumns);
        for (int i = 0; i < kPage; ++i) model.appendRow(standardRow(allClients()[i]));
        view->setModel(&model);
        paintNow(view->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        view->setModel(nullptr);
    }
}

// Every page is appended and handed to the table, as the list does when a scroll asks for more.
void BM_ClientsTableAllPages(benchmark::State& state) {
    allClients();  // the shared records are made before any timing starts
    const QSet<QString> selected;
    for (auto _ : state) {
        std::unique_ptr<hm::ClientsTable> table(newTable(&selected));
        QList<hm::Client> loaded;
        const long before = residentKb();
        QElapsedTimer timer;
        timer.start();
        for (int start = 0; start < kClients; start += kPage) {
            loaded.append(allClients().mid(start, kPage));
            table->setClients(&loaded);
        }
        paintNow(table->table()->view()->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["memory_kb"] = double(residentKb() - before);
    }
}

void BM_BareTableAllPages(benchmark::State& state) {
    allClients();  // the shared records are made before any timing starts
    for (auto _ : state) {
        std::unique_ptr<QTableView> view(newView());
        const long before = residentKb();
        QElapsedTimer timer;
        timer.start();
        auto model = std::make_unique<QStandardItemModel>(0, kColumns);
        view->setModel(model.get());
        for (int start = 0; start < kClients; start += kPage)
            for (int i = start; i < start + kPage; ++i) model->appendRow(standardRow(allClients()[i]));
        paintNow(view->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["memory_kb"] = double(residentKb() - before);
        view->setModel(nullptr);
    }
}

// The list's search answer replaces the loaded clients: time from the matching clients to painted rows.
void BM_ClientsTableSearchResult(benchmark::State& state) {
    allClients();  // the shared records are made before any timing starts
    const QSet<QString> selected;
    std::unique_ptr<hm::ClientsTable> table(newTable(&selected));
    QList<hm::Client> loaded = allClients();
    table->setClients(&loaded);
    paintNow(table->table()->view()->viewport());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QList<hm::Client> found;
        for (const hm::Client& client : allClients())
            if (client.name.contains(kSearch, Qt::CaseInsensitive)) found.append(client);
        table->setClients(&found);
        paintNow(table->table()->view()->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["rows"] = double(found.size());
        table->setClients(&loaded);
    }
}

void BM_BareTableSearchResult(benchmark::State& state) {
    allClients();  // the shared records are made before any timing starts
    QStandardItemModel model(0, kColumns);
    for (const hm::Client& client : allClients()) model.appendRow(standardRow(client));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(1);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    std::unique_ptr<QTableView> view(newView());
    view->setModel(&proxy);
    paintNow(view->viewport());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        proxy.setFilterFixedString(kSearch);
        paintNow(view->viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["rows"] = proxy.rowCount();
        proxy.setFilterFixedString(QString());
        QApplication::processEvents();
    }
    view->setModel(nullptr);
}

BENCHMARK(BM_ClientsTableFirstRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareTableFirstRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ClientsTableAllPages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareTableAllPages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ClientsTableSearchResult)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareTableSearchResult)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
