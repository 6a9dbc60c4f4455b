#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace hm {

class WrapLayout;

// The tag picker of the client form: a chip per built-in tag, an entry for custom tags and the custom
// tags as removable chips. It works on its own copy of the tags and hands the whole list over after
// every change.
class ClientTagsField : public QWidget {
public:
    ClientTagsField(QStringList selected, std::function<void(const QStringList&)> onChanged,
                    QWidget* parent = nullptr);

    const QStringList& selectedTags() const { return selected_; }
    QLineEdit* customEntry() const { return entry_; }
    // The chip of a built-in tag, by its stored name.
    QPushButton* chip(const QString& name) const;

    void toggleTag(const QString& name);
    void removeTag(const QString& text);
    void addCustomTag();

private:
    void rebuild();
    void changed();

    QStringList selected_;
    std::function<void(const QStringList&)> onChanged_;
    QWidget* builtIn_;
    WrapLayout* builtInLayout_;
    QWidget* custom_;
    WrapLayout* customLayout_;
    QLineEdit* entry_;
};

}  // namespace hm
