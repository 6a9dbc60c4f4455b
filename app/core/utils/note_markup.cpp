#include "core/utils/note_markup.h"

#include <QRegularExpression>
#include <QStringList>

namespace hm {
namespace {

QString colorNames() {
    QStringList names;
    for (const auto& color : noteHighlightColors()) names << QString::fromUtf16(color.name);
    return names.join(QLatin1Char('|'));
}

// Groups: 1 bold content, 2 colour name (may be absent), 3 highlight content, 4 italic content. Alternatives
// are tried in that order, so "**" opens bold rather than two italics; contents are as short as possible.
const QRegularExpression& markPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("\\*\\*(.+?)\\*\\*|==(?:(%1):)?(.+?)==|\\*(.+?)\\*").arg(colorNames()),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// A selection that is exactly one highlight; the content is as long as possible.
const QRegularExpression& wrappedHighlight() {
    static const QRegularExpression pattern(
        QStringLiteral("\\A==(?:(%1):)?([\\s\\S]+)==\\z").arg(colorNames()));
    return pattern;
}

const NoteHighlightColor& colorNamed(const QString& name) {
    for (const auto& color : noteHighlightColors()) {
        if (name == QStringView(color.name)) return color;
    }
    return noteHighlightColors().first();
}

void appendSpans(const QString& text, const NoteStyle& style, QVector<NoteRun>& runs) {
    qsizetype position = 0;
    auto it = markPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > position)
            runs.append({text.mid(position, match.capturedStart() - position), style});
        NoteStyle inner = style;
        QString content;
        if (match.capturedStart(1) >= 0) {
            content = match.captured(1);
            inner.weight = 700;
        } else if (match.capturedStart(3) >= 0) {
            content = match.captured(3);
            const NoteHighlightColor& color =
                colorNamed(match.capturedStart(2) >= 0 ? match.captured(2) : QStringLiteral("yellow"));
            inner.background = color.background;
            inner.color = color.text;
        } else {
            content = match.captured(4);
            inner.italic = true;
        }
        appendSpans(content, inner, runs);
        position = match.capturedEnd();
    }
    if (position < text.size()) runs.append({text.mid(position), style});
}

QString wrapHighlight(const QString& text, const QString& colour) {
    if (colour == u"yellow") return QStringLiteral("==") + text + QStringLiteral("==");
    return QStringLiteral("==") + colour + QLatin1Char(':') + text + QStringLiteral("==");
}

NoteEdit replaceSelection(const QString& text, int start, int end, const QString& replacement) {
    QString result = text;
    result.replace(start, end - start, replacement);
    return {result, start, start + static_cast<int>(replacement.size())};
}

}  // namespace

const QVector<NoteHighlightColor>& noteHighlightColors() {
    static const QVector<NoteHighlightColor> colors{
        {u"yellow", 0xFFFEF08A, 0xFF713F12}, {u"green", 0xFFBBF7D0, 0xFF14532D},
        {u"blue", 0xFFBFDBFE, 0xFF1E3A8A},   {u"pink", 0xFFFBCFE8, 0xFF831843},
        {u"red", 0xFFFECACA, 0xFF7F1D1D},    {u"purple", 0xFFE9D5FF, 0xFF581C87},
    };
    return colors;
}

QVector<NoteRun> noteMarkupSpans(const QString& text) {
    QVector<NoteRun> runs;
    appendSpans(text, NoteStyle{}, runs);
    return runs;
}

QString stripNoteMarkup(const QString& text) {
    QString current = text;
    while (true) {
        QString next;
        qsizetype position = 0;
        auto it = markPattern().globalMatch(current);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            next += QStringView(current).mid(position, match.capturedStart() - position);
            for (int group : {1, 3, 4}) {
                if (match.capturedStart(group) >= 0) {
                    next += match.capturedView(group);
                    break;
                }
            }
            position = match.capturedEnd();
        }
        next += QStringView(current).mid(position);
        if (next == current) return current;
        current = next;
    }
}

NoteEdit toggleNoteMark(const QString& text, int start, int end, const QString& marker) {
    if (start == end) return {text, start, end};
    const QString selection = text.mid(start, end - start);
    if (selection.size() > 2 * marker.size() && selection.startsWith(marker) && selection.endsWith(marker)) {
        return replaceSelection(text, start, end,
                                selection.mid(marker.size(), selection.size() - 2 * marker.size()));
    }
    return replaceSelection(text, start, end, marker + selection + marker);
}

NoteEdit applyNoteHighlight(const QString& text, int start, int end, const QString& colour) {
    if (start == end) return {text, start, end};
    const QString selection = text.mid(start, end - start);
    const QRegularExpressionMatch match = wrappedHighlight().match(selection);
    if (!match.hasMatch()) return replaceSelection(text, start, end, wrapHighlight(selection, colour));
    const QString present = match.capturedStart(1) >= 0 ? match.captured(1) : QStringLiteral("yellow");
    const QString content = match.captured(2);
    return replaceSelection(text, start, end, present == colour ? content : wrapHighlight(content, colour));
}

}  // namespace hm
