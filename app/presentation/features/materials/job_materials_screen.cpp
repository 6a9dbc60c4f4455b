#include "presentation/features/materials/job_materials_screen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/materials_repository.h"
#include "presentation/common/actions/wide_row_end.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/states/retry_line.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/materials/materials_l10n.h"
#include "presentation/features/materials/materials_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString boardText(const char* key) {
    return MaterialsL10n(uiTexts()).mat(QString::fromLatin1(key));
}

QWidget* quantityCell(const QString& label, const Json& value) {
    auto* cell = new QWidget;
    cell->setMinimumWidth(110);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 16, 0);
    column->setSpacing(0);
    auto* caption = new QLabel(label);
    styleLabel(caption, TextRole::labelSmall, hmColors(cell)[u"muted"]);
    column->addWidget(caption);
    auto* figure = new QLabel(materialQty(value));
    styleLabel(figure, TextRole::headlineSmall, {}, QFont::DemiBold);
    column->addWidget(figure);
    return cell;
}

const Json& boardList(const Json& board, const char* key) {
    static const Json none = Json::array();
    if (!board.is_object()) return none;
    const auto it = board.find(key);
    return it != board.end() && it->is_array() ? *it : none;
}

}  // namespace

struct JobMaterialsScreen::Board {
    std::optional<Json> data;
};

JobMaterialsScreen::JobMaterialsScreen(state::ProviderContainer& container, QString projectId,
                                       PageHandle page, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , listHost_(new QVBoxLayout)
    , board_(std::make_unique<Board>()) {
    setObjectName(QStringLiteral("jobMaterialsScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageTitleBar(boardText("materials"), page.close));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 8, 16, 16);
    listHost_->setSpacing(12);
    column->addLayout(listHost_);
    column->addStretch(1);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    render();
    load();
}

JobMaterialsScreen::~JobMaterialsScreen() = default;

QCoro::Task<> JobMaterialsScreen::load() {
    QPointer<JobMaterialsScreen> self(this);
    failure_ = nullptr;
    render();
    const auto repository = container_.read(materialsRepositoryProvider());
    try {
        Json data = co_await repository->board(projectId_);
        if (!self) co_return;
        board_->data = std::move(data);
    } catch (...) {
        if (!self) co_return;
        failure_ = std::current_exception();
    }
    render();
}

void JobMaterialsScreen::chooseTask(const QString& lineKey, const QString& taskId) {
    pendingTasks_.insert(lineKey, taskId);
}

QCoro::Task<> JobMaterialsScreen::tie(QString lineKey) {
    if (busy_ || !pendingTasks_.contains(lineKey)) co_return;
    QPointer<JobMaterialsScreen> self(this);
    busy_ = true;
    render();
    Json body = Json::object();
    body["client_token"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    body["line_key"] = lineKey.toStdString();
    body["schedule_task_id"] = pendingTasks_.value(lineKey).toStdString();
    const auto repository = container_.read(materialsRepositoryProvider());
    try {
        Json data = co_await repository->link(projectId_, std::move(body));
        if (!self) co_return;
        board_->data = std::move(data);
    } catch (...) {
        if (!self) co_return;
        failure_ = std::current_exception();
    }
    busy_ = false;
    render();
}

void JobMaterialsScreen::render() {
    clearLayoutLater(listHost_);
    if (failure_) {
        addRetryLine(listHost_, {materialsError(failure_, boardText("load-error")), boardText("retry"),
                                 QStringLiteral("materialsError"), QStringLiteral("materialsRetry"),
                                 [this] { load(); }});
        return;
    }
    if (!board_->data) {
        listHost_->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
        return;
    }
    const Json& lines = boardList(*board_->data, "lines");
    if (lines.empty()) {
        auto* empty = new QLabel(boardText("empty-materials"));
        empty->setObjectName(QStringLiteral("materialsEmpty"));
        empty->setWordWrap(true);
        listHost_->addWidget(empty);
        return;
    }
    const Json& tasks = boardList(*board_->data, "tasks");
    for (const Json& line : lines) listHost_->addWidget(buildLine(line, tasks));
}

QWidget* JobMaterialsScreen::buildLine(const Json& line, const Json& tasks) {
    const HmColors& colors = hmColors(this);
    const QString key = jsonMapText(line, "key");
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("materialLine"));
    card->setStyleSheet(
        QStringLiteral("#materialLine { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    auto* header = new QHBoxLayout;
    auto* name = new QLabel(jsonMapText(line, "name"));
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleMedium, {}, QFont::DemiBold);
    header->addWidget(name, 1);
    if (jsonMapFlag(line, "late")) {
        auto* late = new QLabel(boardText("late"));
        late->setObjectName(QStringLiteral("materialLate"));
        styleLabel(late, TextRole::labelLarge, colors[u"danger"], QFont::DemiBold);
        header->addWidget(late);
    }
    column->addLayout(header);
    auto* quantities = new QWidget;
    auto* wrap = new WrapLayout(quantities, 0, 8);
    wrap->setPacked(true);
    const Json none;
    for (const auto& [field, label] :
         {std::pair{"planned", "planned"}, std::pair{"ordered", "ordered"},
          std::pair{"delivered", "delivered"}, std::pair{"warehouse", "warehouse"}}) {
        const auto it = line.is_object() ? line.find(field) : line.end();
        wrap->addWidget(quantityCell(boardText(label), line.is_object() && it != line.end() ? *it : none));
    }
    column->addWidget(quantities);
    if (tasks.empty()) return card;

    auto* picker = new QComboBox;
    picker->setObjectName(QStringLiteral("mat-task-") + key);
    picker->setPlaceholderText(boardText("task"));
    picker->setMinimumHeight(44);
    for (const Json& task : tasks) picker->addItem(jsonMapText(task, "name"), jsonMapText(task, "id"));
    const QString shown = pendingTasks_.value(key, jsonMapText(line, "task_id"));
    picker->setCurrentIndex(picker->findData(shown));
    connect(picker, &QComboBox::activated, this,
            [this, picker, key](int index) { chooseTask(key, picker->itemData(index).toString()); });
    auto* caption = new QLabel(boardText("task"));
    styleLabel(caption, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(caption);
    column->addWidget(picker);
    const bool busy = busy_;
    column->addWidget(new WideRowEnd([this, key, busy](QWidget* parent, QSize minimum) {
        auto* watch = new QPushButton(boardText("tie-task"), parent);
        watch->setObjectName(QStringLiteral("mat-watch-") + key);
        watch->setProperty("hmFilled", true);
        watch->setMinimumHeight(48);
        watch->setMinimumWidth(minimum.width() == QWIDGETSIZE_MAX ? 0 : minimum.width());
        watch->setEnabled(!busy);
        connect(watch, &QPushButton::clicked, this, [this, key] { tie(key); });
        return watch;
    }));
    return card;
}

}  // namespace hm
