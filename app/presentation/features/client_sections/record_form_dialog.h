#pragma once

#include <QDialog>
#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace hm {

// The frame of the client page's record dialogs (addresses, contacts): a title, a scrolling body and
// Cancel / Save. While a save runs both buttons are disabled and Save shows a small progress indicator, so
// a second press cannot send the record twice.
class RecordFormDialog : public QDialog {
    Q_OBJECT

public:
    RecordFormDialog(const QString& title, QWidget* parent);

    bool isSaving() const { return saving_; }
    // The window the dialog measures its width against: the opener's window, else the primary screen.
    int referenceWidth() const;

protected:
    // Takes ownership of the body; `width` is the width the body is laid out at.
    void setBody(QWidget* body, int width);
    void setSaving(bool saving);
    // Runs when Save is pressed and no save is running.
    virtual void onSave() = 0;

private:
    void rebuildActions();

    QVBoxLayout* column_;
    QScrollArea* scroll_;
    QWidget* actions_ = nullptr;
    bool saving_ = false;
};

}  // namespace hm
