#include "presentation/common/notes/note_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "presentation/common/notes/note_format_bar.h"

namespace hm {

NoteEditor::NoteEditor(const AppLocalizations& texts, Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    QWidget* input = nullptr;
    if (options_.maxLines == 1) {
        line_ = new QLineEdit(this);
        line_->setPlaceholderText(options_.hintText);
        connect(line_, &QLineEdit::textChanged, this, &NoteEditor::enforceMaxLength);
        bar_ = new NoteFormatBar(line_, texts, this);
        input = line_;
    } else {
        multi_ = new QPlainTextEdit(this);
        multi_->setPlaceholderText(options_.hintText);
        multi_->setTabChangesFocus(true);
        const int lineHeight = multi_->fontMetrics().lineSpacing();
        const int frame = 2 * multi_->frameWidth() + 8;
        if (options_.minLines) multi_->setMinimumHeight(lineHeight * *options_.minLines + frame);
        multi_->setMaximumHeight(lineHeight * options_.maxLines + frame);
        connect(multi_, &QPlainTextEdit::textChanged, this, &NoteEditor::enforceMaxLength);
        bar_ = new NoteFormatBar(multi_, texts, this);
        input = multi_;
    }
    connect(bar_, &NoteFormatBar::editStarting, this, [this] { formatting_ = true; });
    connect(bar_, &NoteFormatBar::editFinished, this, [this] { formatting_ = false; });
    input->setObjectName(QStringLiteral("noteField"));
    input->setStyleSheet(QStringLiteral("border: 1px solid palette(mid); border-radius: 4px;"));
    column->addWidget(bar_);
    column->addWidget(input);
    if (options_.maxLength) {
        counter_ = new QLabel(this);
        counter_->setObjectName(QStringLiteral("noteCounter"));
        counter_->setTextFormat(Qt::PlainText);
        counter_->setAlignment(Qt::AlignRight);
        column->addWidget(counter_);
        updateCounter();
    }
    if (options_.autofocus) QTimer::singleShot(0, input, [input] { input->setFocus(Qt::OtherFocusReason); });
}

QString NoteEditor::text() const {
    return line_ ? line_->text() : multi_->toPlainText();
}

void NoteEditor::setText(const QString& text) {
    if (line_) {
        line_->setText(text);
    } else {
        multi_->setPlainText(text);
    }
}

QWidget* NoteEditor::field() const {
    return line_ ? static_cast<QWidget*>(line_) : multi_;
}

void NoteEditor::enforceMaxLength() {
    // Typing stops at the limit; the format bar's markers may go past it, as they are not typed characters.
    if (!formatting_ && options_.maxLength && line_ && line_->text().size() > *options_.maxLength) {
        const int position = std::min(line_->cursorPosition(), *options_.maxLength);
        const QSignalBlocker block(line_);
        line_->setText(line_->text().left(*options_.maxLength));
        line_->setCursorPosition(position);
    }
    if (!formatting_ && options_.maxLength && multi_ && multi_->toPlainText().size() > *options_.maxLength) {
        // Refuse the characters past the limit, keeping the caret where typing stopped.
        QTextCursor cursor = multi_->textCursor();
        const int position = std::min(cursor.position(), *options_.maxLength);
        const QSignalBlocker block(multi_);
        multi_->setPlainText(multi_->toPlainText().left(*options_.maxLength));
        cursor = multi_->textCursor();
        cursor.setPosition(position);
        multi_->setTextCursor(cursor);
    }
    updateCounter();
}

void NoteEditor::updateCounter() {
    if (!counter_) return;
    counter_->setText(QStringLiteral("%1/%2").arg(text().size()).arg(*options_.maxLength));
}

}  // namespace hm
