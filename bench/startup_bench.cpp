// Time from starting a program to its first frame: hollowmere_app against a bare Qt window program that
// shows one label, both measured in this run. Each program prints a marker line on its first frame; the
// benchmark times the whole process from spawn to that line.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

double timeToMarker(const QString& program, const QStringList& arguments, const QByteArray& marker) {
    QTemporaryDir appSupport;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HM_STARTUP_TIMING", "1");
    environment.insert("HM_APP_SUPPORT_DIR", appSupport.path());
    if (!environment.contains("DISPLAY")) environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains(marker) && clock.elapsed() < 30000) {
        if (process.waitForReadyRead(100)) output += process.readAll();
        if (process.state() == QProcess::NotRunning) break;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    process.kill();
    process.waitForFinished(5000);
    return output.contains(marker) ? seconds : -1;
}

QString binary(const char* name) { return QCoreApplication::applicationDirPath() + "/" + name; }

void runFirstFrame(benchmark::State& state, const QString& program, const QStringList& arguments) {
    for (auto _ : state) {
        const double seconds = timeToMarker(program, arguments, "First frame");
        if (seconds < 0) {
            state.SkipWithError("the program showed no first frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_HollowmereFirstFrame(benchmark::State& state) { runFirstFrame(state, binary("hollowmere_app"), {}); }
void BM_BareQtWindowFirstFrame(benchmark::State& state) {
    runFirstFrame(state, binary("hm_bench_bare_window"), {});
}

BENCHMARK(BM_BareQtWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HollowmereFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
