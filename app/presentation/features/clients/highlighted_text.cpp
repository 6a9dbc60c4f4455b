#include "presentation/features/clients/highlighted_text.h"

namespace hm {
namespace {

QString lowered(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) result[i] = text[i].toLower();
    return result;
}

}  // namespace

std::optional<HighlightedText::Range> HighlightedText::matchRange(const QString& text,
                                                                  const QString& search) {
    if (search.isEmpty()) return std::nullopt;
    const qsizetype at = lowered(text).indexOf(lowered(search));
    if (at < 0) return std::nullopt;
    return Range{int(at), int(search.size())};
}

HighlightedText::HighlightedText(const QString& text, const QString& search, TextRole role,
                                 const QColor& highlight, int weight, QWidget* parent)
    : QLabel(parent), text_(text) {
    styleLabel(this, role, {}, weight);
    const std::optional<Range> range = matchRange(text, search);
    if (!range) {
        setTextFormat(Qt::PlainText);
        setText(text);
        return;
    }
    // Every run is escaped: the text comes from data and only our own mark may be markup.
    setTextFormat(Qt::RichText);
    setText(text.left(range->start).toHtmlEscaped() +
            QStringLiteral("<span style=\"font-weight:600; background-color:%1;\">%2</span>")
                .arg(highlight.name(QColor::HexArgb), text.mid(range->start, range->length).toHtmlEscaped()) +
            text.mid(range->start + range->length).toHtmlEscaped());
}

}  // namespace hm
