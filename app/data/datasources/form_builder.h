#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/network/multipart_body.h"
#include "core/time/calendar_day.h"

namespace hm {

// Fills a multipart form in order. Every value travels as its text form: a real number with its shortest
// round-trip digits and always a fraction ("12.0"), a boolean as "true"/"false", a date as "yyyy-MM-dd";
// `orEmpty` sends an absent value as an empty field.
class FormBuilder {
public:
    static QString text(double value);
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(const QDate& date) { return calendar_day::key(date); }
    static QString text(const QString& value) { return value; }
    static QString text(int value) { return QString::number(value); }
    static QString text(qint64 value) { return QString::number(value); }

    template <class V>
    FormBuilder& add(const QString& name, const V& value) {
        form_.addField(name, text(value));
        return *this;
    }
    FormBuilder& add(const QString& name, const char* value) { return add(name, QString::fromUtf8(value)); }
    template <class V>
    FormBuilder& opt(const QString& name, const std::optional<V>& value) {
        return value ? add(name, *value) : *this;
    }
    template <class V>
    FormBuilder& orEmpty(const QString& name, const std::optional<V>& value) {
        return value ? add(name, *value) : add(name, QString());
    }
    FormBuilder& nonEmpty(const QString& name, const std::optional<QString>& value) {
        return value && !value->isEmpty() ? add(name, *value) : *this;
    }
    // One field per element, in list order ("project_type_ids[]").
    FormBuilder& repeated(const QString& name, const QStringList& values);
    // The "_method" field that makes a POST stand for `verb`.
    FormBuilder& methodOverride(const QString& verb) { return add(QStringLiteral("_method"), verb); }
    FormBuilder& file(MultipartBody::File file);

    MultipartBody& form() { return form_; }
    MultipartBody build() const { return form_; }

private:
    MultipartBody form_;
};

}  // namespace hm
