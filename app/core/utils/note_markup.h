#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace hm {

// Notes are plain text with in-line marks: **bold**, *italic*, ==highlight== and ==colour:highlight==. The
// text is stored exactly as typed; these pure functions render it, strip it for previews and edit selections.

struct NoteHighlightColor {
    const char16_t* name;
    quint32 background;  // ARGB
    quint32 text;        // ARGB
};

// The six highlight colours, in the order of the format bar's buttons.
const QVector<NoteHighlightColor>& noteHighlightColors();

// A style adds to the style of the text around it; unset members are inherited.
struct NoteStyle {
    std::optional<int> weight;  // 700 for bold
    std::optional<bool> italic;
    std::optional<quint32> background;
    std::optional<quint32> color;
    bool operator==(const NoteStyle&) const = default;
};

struct NoteRun {
    QString text;
    NoteStyle style;
    bool operator==(const NoteRun&) const = default;
};

// The new text and the new selection after an edit.
struct NoteEdit {
    QString text;
    int start = 0;
    int end = 0;
    bool operator==(const NoteEdit&) const = default;
};

QVector<NoteRun> noteMarkupSpans(const QString& text);
QString stripNoteMarkup(const QString& text);
// Wraps the selection in `marker` ("**" or "*"), or unwraps a selection that is already wrapped in it.
NoteEdit toggleNoteMark(const QString& text, int start, int end, const QString& marker);
// Highlights the selection in `colour`; the same colour again removes it, another colour recolours it.
NoteEdit applyNoteHighlight(const QString& text, int start, int end, const QString& colour);

}  // namespace hm
