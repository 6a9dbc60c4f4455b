#include "presentation/common/notes/note_text.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>

#include "core/utils/note_markup.h"

namespace hm {
namespace {

QString cssColor(quint32 argb) {
    return QColor::fromRgba(argb).name(QColor::HexRgb);
}

}  // namespace

NoteText::NoteText(const QString& note, std::optional<int> maxLines, QWidget* parent)
    : QLabel(parent), maxLines_(maxLines) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setNote(note);
}

QString NoteText::toRichText(const QString& note) {
    QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    for (const NoteRun& run : noteMarkupSpans(note)) {
        QStringList css;
        if (run.style.weight) css << QStringLiteral("font-weight: %1").arg(*run.style.weight);
        if (run.style.italic.value_or(false)) css << QStringLiteral("font-style: italic");
        if (run.style.background)
            css << QStringLiteral("background-color: ") + cssColor(*run.style.background);
        if (run.style.color) css << QStringLiteral("color: ") + cssColor(*run.style.color);
        QString escaped = run.text.toHtmlEscaped();
        escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        if (css.isEmpty()) {
            html += escaped;
        } else {
            html +=
                QStringLiteral("<span style=\"%1\">%2</span>").arg(css.join(QStringLiteral("; ")), escaped);
        }
    }
    return html + QStringLiteral("</span>");
}

void NoteText::setNote(const QString& note) {
    note_ = note;
    setText(toRichText(note));
    applyLineLimit();
}

void NoteText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) applyLineLimit();
}

void NoteText::applyLineLimit() {
    if (!maxLines_) return;
    const QFontMetrics metrics(font());
    setMaximumHeight(metrics.lineSpacing() * *maxLines_ + contentsMargins().top() +
                     contentsMargins().bottom());
}

}  // namespace hm
