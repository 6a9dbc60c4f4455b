#include "presentation/common/notes/note_format_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

namespace hm {
namespace {

QIcon circleIcon(quint32 argb) {
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(argb));
    painter.drawEllipse(0, 0, 18, 18);
    return QIcon(pixmap);
}

QToolButton* compactButton(QWidget* parent, const QString& objectName, const QString& tooltip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setMinimumSize(34, 34);
    button->setFocusPolicy(Qt::NoFocus);  // keeps the field's selection while pressing
    return button;
}

}  // namespace

NoteFormatBar::NoteFormatBar(QPlainTextEdit* field, const AppLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
    read_ = [field] {
        const QTextCursor cursor = field->textCursor();
        if (!cursor.hasSelection())
            return Selection{field->toPlainText(), cursor.position(), cursor.position()};
        return Selection{field->toPlainText(), cursor.selectionStart(), cursor.selectionEnd()};
    };
    write_ = [field](const NoteEdit& result) {
        field->setPlainText(result.text);
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(result.start);
        cursor.setPosition(result.end, QTextCursor::KeepAnchor);
        field->setTextCursor(cursor);
    };
    build(texts);
}

NoteFormatBar::NoteFormatBar(QLineEdit* field, const AppLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
    read_ = [field] {
        if (!field->hasSelectedText())
            return Selection{field->text(), field->cursorPosition(), field->cursorPosition()};
        const int start = field->selectionStart();
        return Selection{field->text(), start, start + static_cast<int>(field->selectedText().size())};
    };
    write_ = [field](const NoteEdit& result) {
        field->setText(result.text);
        field->setSelection(result.start, result.end - result.start);
    };
    build(texts);
}

QVector<std::pair<QString, QString>> NoteFormatBar::colorChoices(const AppLocalizations& texts) {
    return {{QStringLiteral("yellow"), texts.colorYellow()}, {QStringLiteral("green"), texts.colorGreen()},
            {QStringLiteral("blue"), texts.colorBlue()},     {QStringLiteral("pink"), texts.colorPink()},
            {QStringLiteral("red"), texts.colorRed()},       {QStringLiteral("purple"), texts.colorPurple()}};
}

void NoteFormatBar::build(const AppLocalizations& texts) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* bold = compactButton(this, QStringLiteral("noteBold"), texts.weightBold());
    bold->setText(QStringLiteral("B"));
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    connect(bold, &QToolButton::clicked, this, [this] { apply(QStringLiteral("**")); });
    row->addWidget(bold);

    auto* italic = compactButton(this, QStringLiteral("noteItalic"), texts.italicText());
    italic->setText(QStringLiteral("I"));
    QFont italicFont = italic->font();
    italicFont.setItalic(true);
    italic->setFont(italicFont);
    connect(italic, &QToolButton::clicked, this, [this] { apply(QStringLiteral("*")); });
    row->addWidget(italic);

    const QString word = texts.isPortuguese() ? QStringLiteral("Destacar")
                         : texts.isSpanish()  ? QStringLiteral("Resaltar")
                                              : QStringLiteral("Highlight");
    const auto choices = colorChoices(texts);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const auto& [name, label] = choices[i];
        auto* button =
            compactButton(this, QStringLiteral("noteHighlight_") + name, word + QStringLiteral(": ") + label);
        button->setIcon(circleIcon(noteHighlightColors()[i].background));
        button->setIconSize(QSize(18, 18));
        connect(button, &QToolButton::clicked, this, [this, name = name] { highlight(name); });
        row->addWidget(button);
    }

    row->addSpacing(8);
    auto* hint = new QLabel(texts.selectTextToFormat(), this);
    hint->setObjectName(QStringLiteral("noteFormatHint"));
    hint->setTextFormat(Qt::PlainText);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    hint->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(hint, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

void NoteFormatBar::apply(const QString& marker) {
    edit([&marker](const QString& text, int start, int end) {
        return toggleNoteMark(text, start, end, marker);
    });
}

void NoteFormatBar::highlight(const QString& colourName) {
    edit([&colourName](const QString& text, int start, int end) {
        return applyNoteHighlight(text, start, end, colourName);
    });
}

void NoteFormatBar::edit(const std::function<NoteEdit(const QString&, int, int)>& operation) {
    const Selection selection = read_();
    if (selection.start < 0 || selection.end < 0 || selection.start == selection.end) return;
    emit editStarting();
    write_(operation(selection.text, selection.start, selection.end));
    emit editFinished();
}

}  // namespace hm
