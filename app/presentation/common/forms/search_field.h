#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace hm {

// A stand-alone search box with a clear button that reports its text on every change, cursor moves
// included.
class SearchField : public QWidget {
    Q_OBJECT
public:
    SearchField(std::function<void(const QString&)> onChanged, const QString& hint,
                const QString& initialValue = {}, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return line_; }
    QToolButton* clearButton() const { return clear_; }
    void clear();

private:
    void onTextChanged();

    std::function<void(const QString&)> onChanged_;
    QLineEdit* line_;
    QToolButton* clear_;
};

}  // namespace hm
