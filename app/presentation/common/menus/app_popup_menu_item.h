#pragma once

#include <QColor>
#include <QVariant>
#include <QWidgetAction>

namespace hm {

// The entry of every pop-up menu: a 20-pixel icon, an 8-pixel gap and the label on a 40-pixel row.
// The destructive form draws icon and label in the theme's error colour, also while disabled.
class AppPopupMenuItem : public QWidgetAction {
public:
    AppPopupMenuItem(char16_t icon, const QString& label, QVariant value, QObject* parent = nullptr,
                     const QColor& color = {}, bool enabled = true);
    static AppPopupMenuItem* destructive(char16_t icon, const QString& label, QVariant value,
                                         QObject* parent = nullptr, bool enabled = true);

    QVariant value() const { return data(); }
    QColor color() const { return color_; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    char16_t icon_;
    QString label_;
    QColor color_;
};

}  // namespace hm
