#include "presentation/common/markup/photo_markup_screen.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/markup/photo_markup_canvas.h"
#include "presentation/common/markup/photo_markup_swatch.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

struct PageText {
    const char* key;
    const char* english;
    const char* portuguese;
    const char* spanish;
};

constexpr PageText kTexts[] = {
    {"title", "Mark the photo", "Marcar a foto", "Marcar la foto"},
    {"undo", "Undo", "Desfazer", "Deshacer"},
    {"done", "Done", "Pronto", "Listo"},
    {"dot", "Dot", "Ponto", "Punto"},
    {"cross", "X", "X", "X"},
    {"arrow", "Arrow", "Seta", "Flecha"},
    {"color", "Color", "Cor", "Color"},
    {"unreadable", "This photo could not be opened.", "Não foi possível abrir esta foto.",
     "No se pudo abrir esta foto."},
    {"failed", "The marked photo could not be saved. Try again.",
     "Não foi possível salvar a foto marcada. Tente de novo.",
     "No se pudo guardar la foto marcada. Inténtalo de nuevo."},
};

constexpr char16_t kRadioChecked = 0xe837, kArrowOutward = 0xf1e1, kUndo = 0xe166;

QPushButton* toolButton(char16_t icon, const QString& label, QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    button->setCheckable(true);
    button->setMinimumSize(72, 56);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("glyph", int(icon));
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

void styleTool(QPushButton* button, bool selected) {
    const QColor ink = selected ? Qt::black : Qt::white;
    button->setChecked(selected);
    button->setIcon(glyphIcon(char16_t(button->property("glyph").toInt()), 22, ink));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 12px;"
                       " padding: 0 12px; }")
            .arg(selected ? QStringLiteral("#FFFFFF") : QStringLiteral("rgba(255,255,255,31)"), ink.name()));
}

}  // namespace

const QList<QRgb>& PhotoMarkupScreen::colors() {
    static const QList<QRgb> colours{0xFFE5251B, 0xFFFFD100, 0xFF1E88E5, 0xFFFFFFFF};
    return colours;
}

QString PhotoMarkupScreen::text(const char* key) const {
    const AppLocalizations& texts = uiTexts();
    for (const PageText& row : kTexts) {
        if (qstrcmp(row.key, key) != 0) continue;
        if (texts.isPortuguese()) return QString::fromUtf8(row.portuguese);
        if (texts.isSpanish()) return QString::fromUtf8(row.spanish);
        return QString::fromUtf8(row.english);
    }
    return {};
}

PhotoMarkupScreen::PhotoMarkupScreen(QByteArray imageBytes, QWidget* parent)
    : QDialog(parent)
    , canvas_(new PhotoMarkupCanvas(this))
    , undoButton_(new QToolButton(this))
    , doneButton_(new QPushButton(this))
    , problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("photoMarkup"));
    setStyleSheet(QStringLiteral("#photoMarkup { background: black; } QLabel { color: white; }"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 8, 8, 8);
    auto* title = new QLabel(text("title"), this);
    styleLabel(title, TextRole::titleLarge, Qt::white);
    top->addWidget(title);
    top->addStretch();
    undoButton_->setObjectName(QStringLiteral("markup-undo"));
    undoButton_->setIcon(glyphIcon(kUndo, 28, Qt::white));
    undoButton_->setIconSize(QSize(28, 28));
    undoButton_->setAutoRaise(true);
    undoButton_->setToolTip(text("undo"));
    connect(undoButton_, &QToolButton::clicked, this, &PhotoMarkupScreen::undo);
    top->addWidget(undoButton_);
    doneButton_->setObjectName(QStringLiteral("markup-done"));
    doneButton_->setText(text("done"));
    doneButton_->setMinimumSize(88, 48);
    doneButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: black; border-radius: 8px;"
                       " font-weight: 700; } QPushButton:disabled { background: #555; }"));
    connect(doneButton_, &QPushButton::clicked, this, &PhotoMarkupScreen::done);
    top->addSpacing(8);
    top->addWidget(doneButton_);
    column->addLayout(top);

    problem_->setAlignment(Qt::AlignCenter);
    problem_->hide();
    column->addWidget(problem_);
    column->addWidget(canvas_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 8, 8, 8);
    bottom->setSpacing(8);
    bottom->addStretch();
    const struct {
        MarkTool tool;
        const char* name;
        char16_t icon;
    } tools[] = {{MarkTool::dot, "dot", kRadioChecked},
                 {MarkTool::cross, "cross", Glyph::close},
                 {MarkTool::arrow, "arrow", kArrowOutward}};
    for (const auto& entry : tools) {
        auto* button = toolButton(entry.icon, text(entry.name), this);
        button->setObjectName(QStringLiteral("markup-tool-") + QLatin1String(entry.name));
        const MarkTool tool = entry.tool;
        connect(button, &QPushButton::clicked, this, [this, tool] { selectTool(tool); });
        toolButtons_ << button;
        bottom->addWidget(button);
    }
    bottom->addSpacing(8);
    for (QRgb colour : colors()) {
        auto* swatch = new PhotoMarkupSwatch(colour, text("color"), this);
        connect(swatch, &QPushButton::clicked, this, [this, colour] { selectColor(colour); });
        swatches_ << swatch;
        bottom->addWidget(swatch);
    }
    bottom->addStretch();
    column->addLayout(bottom);

    // Decoding happens once, on the first frame; a photo the codec cannot read is said so.
    QBuffer buffer(&imageBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    image_ = reader.read();
    if (image_.isNull()) {
        problem_->setText(text("unreadable"));
        problem_->show();
    }
    canvas_->setImage(image_);
    refresh();
}

QList<PhotoMark> PhotoMarkupScreen::shownMarks() const {
    QList<PhotoMark> shown = marks_;
    if (pendingArrow_) shown << *pendingArrow_;
    return shown;
}

void PhotoMarkupScreen::refresh() {
    undoButton_->setEnabled(!marks_.isEmpty());
    doneButton_->setEnabled(!image_.isNull() && !saving_);
    for (int i = 0; i < toolButtons_.size(); ++i) styleTool(toolButtons_[i], int(tool_) == i);
    for (int i = 0; i < swatches_.size(); ++i)
        static_cast<PhotoMarkupSwatch*>(swatches_[i])->setSelected(colors().at(i) == color_);
    canvas_->update();
}

void PhotoMarkupScreen::selectTool(MarkTool tool) {
    tool_ = tool;
    refresh();
}

void PhotoMarkupScreen::selectColor(QRgb color) {
    color_ = color;
    refresh();
}

void PhotoMarkupScreen::undo() {
    if (marks_.isEmpty()) return;
    marks_.removeLast();
    refresh();
}

void PhotoMarkupScreen::tap(const QPointF& at) {
    if (tool_ == MarkTool::arrow || image_.isNull()) return;
    marks_ << PhotoMark{tool_, color_, at, std::nullopt};
    refresh();
}

void PhotoMarkupScreen::beginArrow(const QPointF& at) {
    if (tool_ != MarkTool::arrow || image_.isNull()) return;
    pendingArrow_ = PhotoMark{MarkTool::arrow, color_, at, at};
    refresh();
}

void PhotoMarkupScreen::moveArrow(const QPointF& at) {
    if (!pendingArrow_) return;
    pendingArrow_->end = at;
    refresh();
}

void PhotoMarkupScreen::endArrow() {
    if (!pendingArrow_) return;
    const QPointF shaft = *pendingArrow_->end - pendingArrow_->start;
    // The tolerance keeps an arrow of exactly the minimum length out whatever the rounding of its ends.
    if (std::hypot(shaft.x(), shaft.y()) > kMinArrowLength + 1e-9) marks_ << *pendingArrow_;
    pendingArrow_.reset();
    refresh();
}

void PhotoMarkupScreen::done() {
    if (image_.isNull() || saving_) return;
    saving_ = true;
    refresh();
    const QByteArray png = renderMarkedPhoto(image_, marks_);
    if (png.isEmpty()) {
        // Keep the marks and let the user try again instead of leaving a page that can no longer finish.
        saving_ = false;
        problem_->setText(text("failed"));
        problem_->show();
        refresh();
        return;
    }
    result_ = png;
    accept();
}

QCoro::Task<std::optional<QByteArray>> PhotoMarkupScreen::show(QWidget* context, QByteArray imageBytes) {
    auto* screen = new PhotoMarkupScreen(imageBytes, context);
    if (context) screen->setGeometry(context->window()->geometry());
    std::optional<QByteArray> answer;
    QObject::connect(screen, &QDialog::accepted, screen, [screen, &answer] { answer = screen->result(); });
    co_await runDialog(screen);
    co_return answer;
}

}  // namespace hm
