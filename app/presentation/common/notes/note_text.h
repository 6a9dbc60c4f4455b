#pragma once

#include <QLabel>

namespace hm {

// A note shown with its marks rendered (bold, italic, highlights), selectable for copying. The note's own
// text is always escaped, so a note that contains HTML shows it as typed. Unmarked text keeps the surrounding
// font and colour.
class NoteText : public QLabel {
    Q_OBJECT
public:
    explicit NoteText(const QString& note = {}, std::optional<int> maxLines = std::nullopt,
                      QWidget* parent = nullptr);

    void setNote(const QString& note);
    const QString& note() const { return note_; }
    // The rich text the label shows; the runs of the note, each escaped.
    static QString toRichText(const QString& note);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyLineLimit();

    QString note_;
    std::optional<int> maxLines_;
};

}  // namespace hm
