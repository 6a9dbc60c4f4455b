// A 200-line quote as the branded PDF (layout engine, header, footer, totals), against the same line texts
// drawn with bare QPainter calls into QPdfWriter in the same run. Reports the time and the file size.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/state/provider_container.h"
#include "l10n/app_localizations.h"
#include "presentation/common/pdf/pdf_fonts.h"
#include "presentation/features/crm/utils/quote_pdf_generator.h"
#include "support/widget_bench.h"

namespace {

constexpr int kLines = 200;

hm::Quote benchQuote() {
    hm::Quote quote;
    quote.id = QStringLiteral("1");
    quote.number = QStringLiteral("Q-1001");
    for (int i = 0; i < kLines; ++i) {
        hm::QuoteLineItem line;
        line.type = QStringLiteral("item");
        line.name = QStringLiteral("Paver course %1 with edge restraint and base").arg(i + 1);
        line.qty = 1 + i % 7;
        line.unitPrice = 12.5 + i;
        line.total = line.qty * line.unitPrice;
        line.unit = QStringLiteral("each");
        line.areaName = QStringLiteral("Area %1").arg(i / 40 + 1);
        quote.subtotal += line.total;
        quote.lineItems.push_back(line);
    }
    quote.total = quote.subtotal;
    return quote;
}

void BM_QuotePdf(benchmark::State& state) {
    const hm::AppLocalizations texts = hm::AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const hm::Quote quote = benchQuote();
    hm::state::ProviderContainer container;
    hm::QuotePdfOptions options;
    options.outputPdf = false;
    options.settingsOverride = hm::QuotePdfSettings();
    qsizetype bytes = 0;
    for (auto _ : state) {
        auto built = QCoro::waitFor(
            hm::generateQuotePdf(nullptr, texts, {}, QStringLiteral("detailed"), quote, container, options));
        bytes = built ? built->bytes.size() : 0;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_BarePainterPdf(benchmark::State& state) {
    const hm::Quote quote = benchQuote();
    const hm::PdfTheme theme = hm::PdfFonts::loadTheme();
    qsizetype bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QFont font = theme.base;
        font.setPointSizeF(8);
        painter.setFont(font);
        double y = 60;
        for (const hm::QuoteLineItem& line : quote.lineItems) {
            if (y > 800) {
                writer.newPage();
                y = 60;
            }
            painter.drawText(QPointF(40, y), line.name);
            painter.drawText(QPointF(480, y), QString::number(line.total, 'f', 2));
            y += 13;
        }
        painter.end();
        bytes = buffer.data().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_QuotePdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BarePainterPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
