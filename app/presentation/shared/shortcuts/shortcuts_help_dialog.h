#pragma once

#include <QDialog>

namespace hm {

// Every keyboard shortcut of the application by category, in the current language.
class ShortcutsHelpDialog : public QDialog {
public:
    explicit ShortcutsHelpDialog(QWidget* parent = nullptr);

    static constexpr int kMaxSize = 600;
};

// Opens the help over the window of `context`; a click outside it or its close button closes it.
void showShortcutsHelpDialog(QWidget* context);

}  // namespace hm
