#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

class QBoxLayout;
class QPlainTextEdit;
class QVBoxLayout;
class QPushButton;
class QWidget;

namespace hm {

class ActivityTypeField;
namespace state {
class ProviderContainer;
}

// The pieces both kinds of tab of the create-activity dialog are made of.
namespace create_activity_fields {

// A field group: a column without margins, its layout handed back.
QWidget* group(QWidget* parent, QVBoxLayout** column);
// A bold label (none when empty) with an optional muted hint under it.
void addCaption(QBoxLayout* column, const QString& label, const QString& hint = {});
// The type dropdown over the company's colours and active custom types.
ActivityTypeField* typeField(state::ProviderContainer& container, const QString& key,
                             std::function<void(const QString&)> changed, QWidget* parent);
// A calendar-icon box showing the day as "EEE, d MMM yyyy" in the app's locale; a tap picks a day between
// 30 days ago and a year ahead.
QPushButton* dateBox(std::function<QDate()> current, std::function<void(QDate)> picked, QWidget* parent);
QString dateBoxText(QDate date);
// The optional start time with a clear button.
QWidget* timeBox(std::optional<QTime> time, std::function<void(std::optional<QTime>)> changed,
                 QWidget* parent);

// The participants picker of one activity; the chosen user ids come back through `changed`.
QWidget* participantsField(state::ProviderContainer& container, const QList<qint64>& ids,
                           const QString& typeKey, std::function<void(const QList<qint64>&)> changed,
                           QWidget* parent);
// The notes caption, formatting bar and three-line field; every edit comes back through `changed`.
QPlainTextEdit* addNotes(QVBoxLayout* column, const QString& text,
                         std::function<void(const QString&)> changed);

}  // namespace create_activity_fields

}  // namespace hm
