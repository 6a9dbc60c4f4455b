#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

#include "presentation/theme/text_styles.h"

namespace hm {

// A text with the first case-insensitive occurrence of the search text marked in bold on a highlight
// background. The search is used as typed (a trailing blank the text lacks marks nothing).
class HighlightedText : public QLabel {
public:
    struct Range {
        int start = 0;
        int length = 0;
        bool operator==(const Range&) const = default;
    };

    HighlightedText(const QString& text, const QString& search, TextRole role, const QColor& highlight,
                    int weight = 0, QWidget* parent = nullptr);

    // Where the mark goes in `text`; none without a match. Letters are compared one by one in lower case,
    // so the range always lies inside the shown text.
    static std::optional<Range> matchRange(const QString& text, const QString& search);
    const QString& plainText() const { return text_; }

private:
    QString text_;
};

}  // namespace hm
