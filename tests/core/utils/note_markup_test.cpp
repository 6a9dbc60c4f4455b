#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/utils/note_markup.h"

namespace hm {
namespace {

const NoteStyle kPlain{};
const NoteStyle kBold{700, {}, {}, {}};
const NoteStyle kItalic{{}, true, {}, {}};
const NoteStyle kBoldItalic{700, true, {}, {}};
const NoteStyle kYellow{{}, {}, 0xFFFEF08A, 0xFF713F12};
const NoteStyle kRed{{}, {}, 0xFFFECACA, 0xFF7F1D1D};
const NoteStyle kBoldInGreen{700, {}, 0xFFBBF7D0, 0xFF14532D};

TEST(NoteMarkup, RendersMarksIntoStyledRuns) {
    const struct {
        const char* text;
        QVector<NoteRun> runs;
    } cases[] = {
        {"**bold** and *it*", {{"bold", kBold}, {" and ", kPlain}, {"it", kItalic}}},
        {"==red:alert== now", {{"alert", kRed}, {" now", kPlain}}},
        {"==orange:x==", {{"orange:x", kYellow}}},  // not a colour of the table
        {"==RED:x==", {{"RED:x", kYellow}}},
        {"**a *b* c**", {{"a ", kBold}, {"b", kBoldItalic}, {" c", kBold}}},
        {"*a **b** c*", {{"a ", kItalic}, {"b", kItalic}, {" c", kItalic}}},
        {"==green:**x**==", {{"x", kBoldInGreen}}},
        {"**unclosed", {{"**unclosed", kPlain}}},
        {"**two\nlines**", {{"two\nlines", kBold}}},
        {"a **** b", {{"a ", kPlain}, {"*", kItalic}, {"* b", kPlain}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto runs = noteMarkupSpans(QString::fromUtf8(c.text));
        EXPECT_EQ(runs, c.runs) << c.text;
    }
}

TEST(NoteMarkup, StripRemovesNestedMarks) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"==blue:x== and **y**", "x and y"}, {"**a *b* c**", "a b c"}, {"==x==", "x"},
        {"**unclosed", "**unclosed"},        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripNoteMarkup(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
}

TEST(NoteMarkup, ToggleMarksWrapAndUnwrapTheSelection) {
    const struct {
        const char* text;
        int start;
        int end;
        const char* marker;
        NoteEdit expected;
    } cases[] = {
        {"abc", 0, 3, "**", {"**abc**", 0, 7}},
        {"**abc**", 0, 7, "**", {"abc", 0, 3}},
        {"x **abc** y", 4, 7, "**", {"x ****abc**** y", 4, 11}},  // markers not selected: wraps again
        {"**abc**", 0, 7, "*", {"*abc*", 0, 5}},                  // bold turns into italic
        {"****", 0, 4, "**", {"********", 0, 8}},                 // not longer than twice the marker
        {"abc", 1, 1, "**", {"abc", 1, 1}},
        {"say hi", 4, 6, "*", {"say *hi*", 4, 8}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toggleNoteMark(QString::fromUtf8(c.text), c.start, c.end, QString::fromLatin1(c.marker)),
                  c.expected)
            << c.text << " " << c.marker;
    }
}

TEST(NoteMarkup, HighlightsAddRecolourAndRemove) {
    const struct {
        const char* text;
        int start;
        int end;
        const char* colour;
        NoteEdit expected;
    } cases[] = {
        {"x", 0, 1, "yellow", {"==x==", 0, 5}},
        {"x", 0, 1, "red", {"==red:x==", 0, 9}},
        {"==red:x==", 0, 9, "red", {"x", 0, 1}},
        {"==red:x==", 0, 9, "blue", {"==blue:x==", 0, 10}},
        {"==x==", 0, 5, "yellow", {"x", 0, 1}},
        {"==a== and ==b==", 0, 15, "yellow", {"a== and ==b", 0, 11}},
        {"==a\nb==", 0, 7, "pink", {"==pink:a\nb==", 0, 12}},
        {"a ==x==\n", 2, 8, "yellow", {"a ====x==\n==", 2, 12}},  // a trailing line break is not the end
        {"x", 0, 0, "red", {"x", 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            applyNoteHighlight(QString::fromUtf8(c.text), c.start, c.end, QString::fromLatin1(c.colour)),
            c.expected)
            << c.text << " " << c.colour;
    }
}

}  // namespace
}  // namespace hm
