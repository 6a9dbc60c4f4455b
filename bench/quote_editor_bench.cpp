// The quote editor with 200 lines, opened and then one keystroke in a quantity (the totals, bar and the
// line's figures follow), against a bare scroll area of 200 rows of three line edits; and the quotes table at
// 5,000 quotes, one search keystroke applied to the list up to its first painted rows, against a bare
// QTableView over a QSortFilterProxyModel. Both pairs in the same run.
#include <benchmark/benchmark.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "data/state/crm/quotes_filter.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/quotes/quote_form_screen.h"
#include "presentation/features/quotes/quote_line_row.h"
#include "support/widget_bench.h"

namespace {

using hm::bench::paintNow;

// One typed digit, as the keyboard delivers it.
void typeDigit(QWidget* field, int digit) {
    const QString text = QString::number(digit);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

constexpr int kLines = 200;
constexpr int kQuotes = 5000;
const QString kQuoteSearch = QStringLiteral("Q-42");

hm::Quote quoteWithLines() {
    hm::Quote quote;
    quote.id = QStringLiteral("q1");
    quote.clientId = QStringLiteral("c1");
    quote.currency = QStringLiteral("USD");
    for (int index = 0; index < kLines; ++index) {
        hm::QuoteLineItem item;
        item.type = index % 2 ? QStringLiteral("labor") : QStringLiteral("material");
        item.name = QStringLiteral("Line %1").arg(index);
        item.qty = 1 + index % 7;
        item.unitPrice = 25.5 + index;
        if (index % 5 == 0) item.areaName = QStringLiteral("Area %1").arg(index / 40);
        quote.lineItems.push_back(item);
    }
    return quote;
}

hm::QuoteFormServices benchServices() {
    hm::QuoteFormServices services;
    services.close = [](const std::any&) {};
    services.currentUser = [] { return std::optional<hm::AuthUser>(); };
    return services;
}

void BM_QuoteEditorOpenWith200Lines(benchmark::State& state) {
    const hm::Quote quote = quoteWithLines();
    for (auto _ : state) {
        hm::state::ProviderContainer container;
        hm::QuoteFormScreen screen(container, std::nullopt, quote, benchServices());
        screen.resize(1200, 900);
        screen.show();
        paintNow(&screen);
        state.PauseTiming();
        screen.hide();
        container.dispose();
        state.ResumeTiming();
    }
}

void BM_QuoteEditorKeystrokeWith200Lines(benchmark::State& state) {
    hm::state::ProviderContainer container;
    hm::QuoteFormScreen screen(container, std::nullopt, quoteWithLines(), benchServices());
    screen.resize(1200, 900);
    screen.show();
    paintNow(&screen);
    QLineEdit* quantity = screen.lineRows().front()->quantityField()->lineEdit();
    quantity->setFocus();
    int digit = 0;
    for (auto _ : state) {
        quantity->setText(QStringLiteral("1"));
        typeDigit(quantity, digit++ % 10);
        paintNow(&screen);
    }
    container.dispose();
}

// The baseline: what Qt itself costs for as many rows of plain fields.
std::unique_ptr<QScrollArea> bareLineRows() {
    auto scroll = std::make_unique<QScrollArea>();
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    for (int index = 0; index < kLines; ++index) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLineEdit(QStringLiteral("Line %1").arg(index)), 3);
        row->addWidget(new QLineEdit(QString::number(1 + index % 7)), 1);
        row->addWidget(new QLineEdit(QString::number(25.5 + index, 'f', 2)), 1);
        column->addLayout(row);
    }
    scroll->setWidget(body);
    scroll->resize(1200, 900);
    return scroll;
}

void BM_BareScrollAreaOpenWith200Rows(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QScrollArea> scroll = bareLineRows();
        scroll->show();
        paintNow(scroll.get());
    }
}

void BM_BareScrollAreaKeystrokeWith200Rows(benchmark::State& state) {
    std::unique_ptr<QScrollArea> scroll = bareLineRows();
    scroll->show();
    paintNow(scroll.get());
    auto* field = scroll->widget()->findChildren<QLineEdit*>().at(1);
    field->setFocus();
    int digit = 0;
    for (auto _ : state) {
        field->setText(QStringLiteral("1"));
        typeDigit(field, digit++ % 10);
        paintNow(scroll.get());
    }
}

const QList<hm::Quote>& benchQuotes() {
    static const QList<hm::Quote> quotes = [] {
        QList<hm::Quote> all;
        for (int index = 0; index < kQuotes; ++index) {
            hm::Quote quote;
            quote.id = QString::number(index);
            quote.number = QStringLiteral("Q-%1").arg(index);
            quote.name = QStringLiteral("Pool %1").arg(index);
            quote.clientId = QString::number(index % 300);
            quote.total = 1000 + index;
            quote.createdAt = hm::DateTime::parseIso8601(QStringLiteral("2026-03-01T12:00:00.000000Z"));
            all.append(quote);
        }
        return all;
    }();
    return quotes;
}

void BM_QuotesTableSearchToFirstRows(benchmark::State& state) {
    const QList<hm::Quote>& all = benchQuotes();
    hm::VirtualTable table;
    table.setColumns({{QStringLiteral("Estimate"), std::nullopt, 2, nullptr},
                      {QStringLiteral("Name"), std::nullopt, 2, nullptr},
                      {QStringLiteral("Total"), 142, 1, nullptr}});
    table.resize(1200, 800);
    table.show();
    hm::QuotesFilter filter;
    filter.search = kQuoteSearch;
    for (auto _ : state) {
        const QList<hm::Quote> shown = hm::applyQuoteClientFilters(all, filter);
        table.setRows(int(shown.size()), [shown](int row, int column, int role) -> QVariant {
            if (role != Qt::DisplayRole) return {};
            const hm::Quote& quote = shown.at(row);
            switch (column) {
                case 0:
                    return quote.number.value_or(QString());
                case 1:
                    return quote.name.value_or(QString());
                default:
                    return QString::number(quote.total, 'f', 2);
            }
        });
        paintNow(table.view()->viewport());
        state.counters["rows"] = double(shown.size());
    }
}

void BM_BareQuotesTableSearchToFirstRows(benchmark::State& state) {
    QStandardItemModel model(0, 3);
    for (const hm::Quote& quote : benchQuotes()) {
        model.appendRow({new QStandardItem(quote.number.value_or(QString())),
                         new QStandardItem(quote.name.value_or(QString())),
                         new QStandardItem(QString::number(quote.total, 'f', 2))});
    }
    hm::bench::benchBareTableSearch(state, model, kQuoteSearch);
}

}  // namespace

BENCHMARK(BM_QuoteEditorOpenWith200Lines)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareScrollAreaOpenWith200Rows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuoteEditorKeystrokeWith200Lines)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareScrollAreaKeystrokeWith200Rows)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuotesTableSearchToFirstRows)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareQuotesTableSearchToFirstRows)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
