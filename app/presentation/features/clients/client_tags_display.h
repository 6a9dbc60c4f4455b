#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace hm {

// A client's tags as small pills in a wrapping row; hidden when there are none.
class ClientTagsDisplay : public QWidget {
public:
    explicit ClientTagsDisplay(const QStringList& tags, QWidget* parent = nullptr);

    struct Pill {
        QString label;
        QColor color;
    };
    // What one stored tag shows: a built-in tag's label and colour, else the text in `customColor`.
    static Pill pillFor(const QString& tag, const QColor& customColor);
};

}  // namespace hm
