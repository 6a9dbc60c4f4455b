#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace hm {

// A clickable box drawn like the text inputs (outline, corners, padding) that shows a chosen value or a
// placeholder; dropdowns and pickers use it in place of a text field.
class InputBox : public QFrame {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    void setPrefixIcon(std::optional<char16_t> glyph);
    // Replaces the content with `view` (owned by the box) or, when null, the placeholder text.
    void setContent(QWidget* view, const QString& placeholder = {});
    void setTrailingGlyph(char16_t glyph);
    // A small cross at the end instead of the trailing glyph; its click emits cleared().
    void setClearable(bool clearable);
    void setDense(bool dense);
    QToolButton* clearButton() const { return clear_; }
    QString placeholderText() const;

signals:
    void clicked();
    void cleared();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    QHBoxLayout* row_;
    QLabel* prefix_;
    QWidget* content_ = nullptr;
    QLabel* placeholder_;
    QLabel* trailing_;
    QToolButton* clear_;
    char16_t trailingGlyph_;
    std::optional<char16_t> prefixGlyph_;
    bool dense_ = false;
};

}  // namespace hm
