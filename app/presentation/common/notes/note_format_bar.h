#pragma once

#include <QWidget>
#include <functional>

#include "core/utils/note_markup.h"
#include "l10n/app_localizations.h"

class QLineEdit;
class QPlainTextEdit;

namespace hm {

// A row of buttons that marks the selected part of a text field: bold, italic and the six highlight colours,
// then a hint. The text and the selection live in the field; the bar keeps no state of its own.
class NoteFormatBar : public QWidget {
    Q_OBJECT
public:
    NoteFormatBar(QPlainTextEdit* field, const AppLocalizations& texts, QWidget* parent = nullptr);
    NoteFormatBar(QLineEdit* field, const AppLocalizations& texts, QWidget* parent = nullptr);

    // The six (colour name, localised label) pairs in button order.
    static QVector<std::pair<QString, QString>> colorChoices(const AppLocalizations& texts);

    void apply(const QString& marker);
    void highlight(const QString& colourName);

signals:
    // Around the bar's own change of the field, so a length limit meant for typing can let it through.
    void editStarting();
    void editFinished();

private:
    struct Selection {
        QString text;
        int start = -1;
        int end = -1;
    };

    void build(const AppLocalizations& texts);
    void edit(const std::function<NoteEdit(const QString&, int, int)>& operation);

    std::function<Selection()> read_;
    std::function<void(const NoteEdit&)> write_;
};

}  // namespace hm
