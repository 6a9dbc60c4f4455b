#pragma once

#include <QWidget>
#include <optional>

#include "l10n/app_localizations.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace hm {

class NoteFormatBar;

// The standard note field: the format bar above a text field. One line gives a single-line field; a maximum
// length stops typing at the limit and shows the count.
class NoteEditor : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString hintText;
        bool autofocus = true;
        std::optional<int> minLines;
        int maxLines = 5;
        std::optional<int> maxLength;
    };

    NoteEditor(const AppLocalizations& texts, Options options, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The field, a QLineEdit for one line and a QPlainTextEdit otherwise.
    QWidget* field() const;
    NoteFormatBar* formatBar() const { return bar_; }

private:
    void enforceMaxLength();
    void updateCounter();

    Options options_;
    bool formatting_ = false;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    NoteFormatBar* bar_ = nullptr;
    QLabel* counter_ = nullptr;
};

}  // namespace hm
