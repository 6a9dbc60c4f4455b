// The jobs board against a bare Qt baseline in the same run, at 3,000 jobs over 12 stages fed through the
// board's own holders (optimistic board and pending moves): time to the first painted board, and one stage
// move from the drop to the repaint of both columns (the move dialog answered at once). The baseline is
// 12 QListWidgets side by side holding the same titles, filled and then one title moved between two lists.
// "Eager" builds every card of every column before the first paint, as the board did before its columns
// built their cards on demand; it is kept here to show what the lazy columns save.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include "core/state/provider_container.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"
#include "presentation/features/projects_board/kanban_board.h"
#include "presentation/features/projects_board/kanban_board_rules.h"
#include "support/widget_bench.h"

namespace {

using hm::bench::paintNow;

constexpr int kJobs = 3000;
constexpr int kStages = 12;

QList<hm::KanbanStage> benchStages() {
    QList<hm::KanbanStage> stages;
    for (int i = 0; i < kStages; ++i) {
        hm::KanbanStage stage;
        stage.id = QString::number(i + 1);
        stage.slug = QStringLiteral("stage_%1").arg(i + 1);
        stage.name = QStringLiteral("Stage %1").arg(i + 1);
        stage.sortOrder = i;
        stages << stage;
    }
    return stages;
}

hm::KanbanColumns benchBoard(const QList<hm::KanbanStage>& stages) {
    hm::KanbanColumns board;
    for (const hm::KanbanStage& stage : stages) board.append(hm::KanbanColumn{stage.slug, {}});
    for (int i = 0; i < kJobs; ++i) {
        hm::Project job;
        job.id = QString::number(i + 1);
        job.title = QStringLiteral("Job %1 kitchen remodel").arg(i + 1);
        job.kanbanStage = stages.at(i % kStages);
        job.kanbanStageId = job.kanbanStage->id;
        job.daysInStage = i % 20;
        board[i % kStages].cards.append(job);
    }
    return board;
}

hm::KanbanBoardData boardData(hm::state::ProviderContainer& container, const QList<hm::KanbanStage>& stages,
                              const hm::KanbanColumns& server) {
    hm::KanbanBoardData data;
    data.stages = stages;
    data.overlay = container.read(hm::optimisticKanbanProvider);
    data.jobsByStage = data.overlay ? data.overlay->projectsByStage : server;
    data.pending = container.read(hm::pendingKanbanMovesProvider);
    return data;
}

void BM_KanbanBoardFirstPaint(benchmark::State& state) {
    const QList<hm::KanbanStage> stages = benchStages();
    const hm::KanbanColumns server = benchBoard(stages);
    for (auto _ : state) {
        hm::state::ProviderContainer container;
        QElapsedTimer timer;
        timer.start();
        auto* board = new hm::KanbanBoard({});
        board->resize(1600, 900);
        board->setData(boardData(container, stages, server));
        board->show();
        paintNow(board);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["cards"] = 0;
        for (hm::KanbanColumnView* column : board->columns()) state.counters["cards"] += column->builtCards();
        delete board;
        container.dispose();
    }
}

// Every card of every column, built before the first paint.
void buildEveryCard(hm::KanbanBoard* board) {
    for (hm::KanbanColumnView* column : board->columns()) {
        column->reveal();
        auto* list = column->findChild<QScrollArea*>(QStringLiteral("kanbanColumnList"));
        while (list && column->builtCards() < column->count()) {
            const int built = column->builtCards();
            list->widget()->adjustSize();
            list->verticalScrollBar()->setMaximum(list->widget()->height());
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            if (column->builtCards() == built) break;
        }
    }
}

void BM_KanbanBoardFirstPaintEager(benchmark::State& state) {
    const QList<hm::KanbanStage> stages = benchStages();
    const hm::KanbanColumns server = benchBoard(stages);
    for (auto _ : state) {
        hm::state::ProviderContainer container;
        QElapsedTimer timer;
        timer.start();
        auto* board = new hm::KanbanBoard({});
        board->resize(1600, 900);
        board->setData(boardData(container, stages, server));
        buildEveryCard(board);
        board->show();
        paintNow(board);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["cards"] = 0;
        for (hm::KanbanColumnView* column : board->columns()) state.counters["cards"] += column->builtCards();
        delete board;
        container.dispose();
    }
}

void BM_KanbanBoardStageMove(benchmark::State& state) {
    const QList<hm::KanbanStage> stages = benchStages();
    const hm::KanbanColumns server = benchBoard(stages);
    hm::state::ProviderContainer container;
    auto* board = new hm::KanbanBoard({});
    board->resize(1600, 900);
    board->setData(boardData(container, stages, server));
    board->show();
    paintNow(board);
    int round = 0;
    for (auto _ : state) {
        container.notifier(hm::optimisticKanbanProvider)->clear();
        container.notifier(hm::pendingKanbanMovesProvider)->clear();
        board->setData(boardData(container, stages, server));
        paintNow(board);
        const hm::Project job = server.at(0).cards.at(round++ % 10);
        QElapsedTimer timer;
        timer.start();
        // What a drop does before the dialog: the job shows in its target column at once, marked as syncing.
        container.notifier(hm::optimisticKanbanProvider)
            ->moveProject(job, stages.at(0).slug, stages.at(1).slug, std::nullopt, server, stages.at(1));
        container.notifier(hm::pendingKanbanMovesProvider)
            ->addPendingMove({job.id, job, stages.at(0), stages.at(1)});
        board->setData(boardData(container, stages, server));
        paintNow(board);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    delete board;
    container.dispose();
}

struct BareBoard {
    QScrollArea scroll;
    QList<QListWidget*> lists;
};

void fillBare(BareBoard& bare, const hm::KanbanColumns& server) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    for (const hm::KanbanColumn& column : server) {
        auto* list = new QListWidget(row);
        list->setFixedWidth(330);
        for (const hm::Project& job : column.cards) list->addItem(*job.title);
        layout->addWidget(list);
        bare.lists << list;
    }
    bare.scroll.setWidget(row);
}

void BM_BareListsFirstPaint(benchmark::State& state) {
    const hm::KanbanColumns server = benchBoard(benchStages());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        BareBoard bare;
        bare.scroll.resize(1600, 900);
        fillBare(bare, server);
        bare.scroll.show();
        paintNow(bare.scroll.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_BareListsMove(benchmark::State& state) {
    const hm::KanbanColumns server = benchBoard(benchStages());
    BareBoard bare;
    bare.scroll.resize(1600, 900);
    fillBare(bare, server);
    bare.scroll.show();
    paintNow(bare.scroll.viewport());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QListWidgetItem* item = bare.lists.at(0)->takeItem(0);
        bare.lists.at(1)->insertItem(0, item);
        paintNow(bare.scroll.viewport());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

}  // namespace

BENCHMARK(BM_KanbanBoardFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KanbanBoardFirstPaintEager)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareListsFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KanbanBoardStageMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareListsMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    return hm::bench::runWidgetBenchmarks(argc, argv);
}
