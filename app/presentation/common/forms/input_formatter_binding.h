#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "presentation/common/forms/input_formatter.h"

class QLineEdit;

namespace hm {

// Runs a line edit's user edits through its formatters, in order. Text set by code is taken as is and
// becomes the "before" value of the next edit.
class InputFormatterBinding : public QObject {
    Q_OBJECT
public:
    InputFormatterBinding(QLineEdit* field, std::vector<std::shared_ptr<const InputFormatter>> formatters);

    static InputFormatterBinding* attach(QLineEdit* field, std::shared_ptr<const InputFormatter> formatter);

signals:
    // After a user edit went through the formatters, with the text the field now shows.
    void edited(const QString& text);

private:
    void onEdited(const QString& text);

    QLineEdit* field_;
    std::vector<std::shared_ptr<const InputFormatter>> formatters_;
    EditValue before_;
    EditValue current_;
    bool applying_ = false;
};

}  // namespace hm
