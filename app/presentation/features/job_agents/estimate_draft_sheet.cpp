#include "presentation/features/job_agents/estimate_draft_sheet.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/job_agents/agent_l10n.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString agentText(const char* key) {
    return AgentL10n(uiTexts()).agent(QString::fromLatin1(key));
}

}  // namespace

EstimateDraftSheet::EstimateDraftSheet(const std::optional<QString>& description, const QString& title,
                                       std::optional<QString> projectId, EstimateDraftRunner run,
                                       EstimatePhotoPicker pickPhotos,
                                       std::function<void(std::vector<EstimateDraftLine>)> onDrafted,
                                       QWidget* parent)
    : QWidget(parent)
    , projectId_(std::move(projectId))
    , runner_(std::move(run))
    , pickPhotos_(pickPhotos ? std::move(pickPhotos)
                             : EstimatePhotoPicker(&EstimateDraftSheet::pickPhotoFiles))
    , onDrafted_(std::move(onDrafted)) {
    setObjectName(QStringLiteral("estimateDraftSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 0, 20, 20);
    column->setSpacing(12);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* heading = new QHBoxLayout;
    auto* sparkle = new QLabel(this);
    sparkle->setPixmap(glyphPixmap(0xe65f, 22, hmColors(this)[u"primary"]));  // auto_awesome
    heading->addWidget(sparkle);
    auto* headingText = new QLabel(agentText("estimate-draft"), this);
    styleLabel(headingText, TextRole::titleMedium, {}, QFont::DemiBold);
    heading->addWidget(headingText, 1);
    column->addLayout(heading);

    AppFormFieldOptions scope;
    scope.label = agentText("estimate-scope");
    scope.hint = agentText("estimate-hint");
    scope.maxLines = 8;
    scope.minLines = 3;
    scope.textCapitalization = TextCapitalization::sentences;
    scope_ = new AppFormField(scope, this);
    scope_->setObjectName(QStringLiteral("estimateScope"));
    if (QPlainTextEdit* edit = scope_->textEdit()) {
        // The agent reads at most 4,000 characters; longer text is cut as it is typed or pasted.
        connect(edit, &QPlainTextEdit::textChanged, this, [edit] {
            const QString text = edit->toPlainText();
            if (text.size() <= JobAgentsApi::kMaxDraftScope) return;
            const QSignalBlocker block(edit);
            edit->setPlainText(text.left(JobAgentsApi::kMaxDraftScope));
            edit->moveCursor(QTextCursor::End);
        });
    }
    const QString start =
        description && !description->trimmed().isEmpty() ? description->trimmed() : title.trimmed();
    setScopeText(start);
    column->addWidget(scope_);

    photoStrip_ = new QWidget(this);
    photoRow_ = new QHBoxLayout(photoStrip_);
    photoRow_->setContentsMargins(0, 0, 0, 0);
    photoRow_->setSpacing(8);
    column->addWidget(photoStrip_);
    addPhotos_ = new QPushButton(glyphIcon(0xe43e, 18, hmColors(this)[u"primary"]),  // add_photo_alternate
                                 agentText("estimate-photos"), this);
    addPhotos_->setObjectName(QStringLiteral("estimateAddPhotos"));
    addPhotos_->setProperty("hmVariant", QStringLiteral("outlined"));
    addPhotos_->setCursor(Qt::PointingHandCursor);
    connect(addPhotos_, &QPushButton::clicked, this,
            [this] { addPhotos(pickPhotos_(this, JobAgentsApi::kMaxDraftPhotos - int(photos_.size()))); });
    column->addWidget(addPhotos_, 0, Qt::AlignLeft);

    auto* note = new QLabel(agentText("rfi-proposal"), this);
    note->setWordWrap(true);
    styleLabel(note, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(note);
    run_ = new QPushButton(glyphIcon(0xe65f, 18, Qt::white), agentText("estimate-run"), this);
    run_->setObjectName(QStringLiteral("estimateRun"));
    run_->setProperty("hmVariant", QStringLiteral("filled"));
    run_->setCursor(Qt::PointingHandCursor);
    connect(run_, &QPushButton::clicked, this, [this] { runDraft(); });
    column->addWidget(run_);
    column->addStretch(1);
    showPhotos();
}

QString EstimateDraftSheet::scopeText() const {
    return scope_->text();
}

void EstimateDraftSheet::setScopeText(const QString& text) {
    scope_->setText(text.left(JobAgentsApi::kMaxDraftScope));
}

void EstimateDraftSheet::addPhotos(const QList<EstimateDraftPhoto>& photos) {
    for (const EstimateDraftPhoto& photo : photos) {
        if (photos_.size() >= JobAgentsApi::kMaxDraftPhotos) break;
        photos_.append(photo);
    }
    showPhotos();
}

void EstimateDraftSheet::removePhoto(int index) {
    if (index < 0 || index >= photos_.size()) return;
    photos_.removeAt(index);
    showPhotos();
}

void EstimateDraftSheet::showPhotos() {
    while (QLayoutItem* item = photoRow_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    for (int index = 0; index < photos_.size(); ++index) {
        auto* tile = new QLabel(photoStrip_);
        tile->setObjectName(QStringLiteral("estimatePhoto%1").arg(index));
        tile->setFixedSize(56, 56);
        QPixmap image;
        if (image.loadFromData(photos_[index].bytes)) {
            tile->setPixmap(image.scaled(56, 56, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        }
        tile->setStyleSheet(
            QStringLiteral("border-radius: 8px; background: %1;").arg(hmColors(this)[u"ground"].name()));
        auto* remove = new QToolButton(tile);
        remove->setObjectName(QStringLiteral("estimatePhotoRemove"));
        remove->setIcon(glyphIcon(0xe5cd, 14, hmColors(this)[u"ink"]));
        remove->setToolTip(agentText("estimate-photo-remove"));
        remove->setAutoRaise(true);
        remove->setGeometry(34, 0, 22, 22);
        connect(remove, &QToolButton::clicked, this, [this, index] { removePhoto(index); });
        photoRow_->addWidget(tile);
    }
    photoRow_->addStretch(1);
    photoStrip_->setVisible(!photos_.isEmpty());
    addPhotos_->setVisible(photos_.size() < JobAgentsApi::kMaxDraftPhotos);
}

QCoro::Task<> EstimateDraftSheet::runDraft() {
    if (running_) co_return;
    const QString scope = scopeText().trimmed();
    const int shortest = photos_.isEmpty() ? kShortScope : kShortScopeWithPhotos;
    if (scope.size() < shortest) {
        scope_->setErrorText(agentText("estimate-short"));
        co_return;
    }
    scope_->setErrorText(QString());
    running_ = true;
    run_->setEnabled(false);
    QPointer<EstimateDraftSheet> self(this);
    std::optional<std::vector<EstimateDraftLine>> lines;
    try {
        auto call = runner_(AgentL10n(uiTexts()).agentLanguage(), photos_, projectId_, scope);
        lines = co_await std::move(call);
    } catch (...) {
    }
    if (!self) co_return;
    running_ = false;
    run_->setEnabled(true);
    if (!lines) {
        scope_->setErrorText(agentText("estimate-failed"));
        co_return;
    }
    if (onDrafted_) onDrafted_(std::move(*lines));
}

QList<EstimateDraftPhoto> EstimateDraftSheet::pickPhotoFiles(QWidget* parent, int room) {
    QList<EstimateDraftPhoto> picked;
    if (room <= 0) return picked;
    const QStringList files =
        QFileDialog::getOpenFileNames(parent, agentText("estimate-photos"), QString(),
                                      QStringLiteral("Images (*.jpg *.jpeg *.png *.heic *.webp)"));
    for (const QString& path : files) {
        if (picked.size() >= room) break;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        picked.append({file.readAll(), path});
    }
    return picked;
}

QCoro::Task<std::optional<std::vector<EstimateDraftLine>>> showEstimateDraftSheet(
    QWidget* context, std::optional<QString> description, QString title, std::optional<QString> projectId,
    EstimateDraftRunner run, EstimatePhotoPicker pickPhotos) {
    auto drafted = std::make_shared<std::optional<std::vector<EstimateDraftLine>>>();
    AppBottomSheet::Builder builder = [=](AppBottomSheet* sheet) -> QWidget* {
        QPointer<AppBottomSheet> guard(sheet);
        return new EstimateDraftSheet(description, title, projectId, run, pickPhotos,
                                      [guard, drafted](std::vector<EstimateDraftLine> lines) {
                                          *drafted = std::move(lines);
                                          if (guard) guard->finish(true);
                                      });
    };
    const std::optional<QVariant> closed =
        co_await AppBottomSheet::show(context, std::move(builder), 0.75, true);
    if (!closed) co_return std::nullopt;
    co_return *drafted;
}

}  // namespace hm
