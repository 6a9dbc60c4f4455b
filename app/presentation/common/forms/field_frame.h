#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace hm {

// The frame every form control shares: the label above the box, the box, and one line under it that
// shows the helper text or, after the form validated, the error message in its place.
class FieldFrame : public QWidget {
    Q_OBJECT
public:
    explicit FieldFrame(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setHelperText(const QString& helper);
    // Places the box; the frame takes ownership.
    void setBox(QWidget* box);
    QWidget* box() const { return box_; }
    // Shows `message` under the box (empty clears it) and marks the box as in error.
    void setErrorText(const QString& message);
    QString errorText() const { return error_; }
    QString labelText() const;

private:
    void refreshLine();

    QVBoxLayout* column_;
    QLabel* label_;
    QLabel* line_;
    QWidget* box_ = nullptr;
    QString helper_;
    QString error_;
};

}  // namespace hm
