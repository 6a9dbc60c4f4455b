#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "core/network/json_value.h"

namespace hm {

// Builds a JSON request body in the order the keys are added. `opt` leaves a value that is not given out;
// `always` sends it as null when it is not given.
class BodyBuilder {
public:
    static Json value(const QString& text) { return text.toStdString(); }
    static Json value(const QStringList& texts);
    static Json value(bool flag) { return flag; }
    static Json value(int number) { return number; }
    static Json value(qint64 number) { return number; }
    static Json value(double number) { return number; }
    static Json value(const Json& json) { return json; }
    static Json value(const char* text) { return std::string(text); }

    template <class V>
    BodyBuilder& set(std::string_view key, const V& v) {
        body_[std::string(key)] = value(v);
        return *this;
    }
    BodyBuilder& setNull(std::string_view key) {
        body_[std::string(key)] = nullptr;
        return *this;
    }
    template <class V>
    BodyBuilder& opt(std::string_view key, const std::optional<V>& v) {
        return v ? set(key, *v) : *this;
    }
    template <class V>
    BodyBuilder& always(std::string_view key, const std::optional<V>& v) {
        return v ? set(key, *v) : setNull(key);
    }
    // Sent only when the text is given and not empty.
    BodyBuilder& nonEmpty(std::string_view key, const std::optional<QString>& v) {
        return v && !v->isEmpty() ? set(key, *v) : *this;
    }
    // Sent as true only when set; absent otherwise.
    BodyBuilder& flagIfSet(std::string_view key, bool v) { return v ? set(key, true) : *this; }

    const Json& json() const { return body_; }
    Json build() const { return body_; }
    operator Json() const { return body_; }  // NOLINT: a builder stands for its body

private:
    Json body_ = Json::object();
};

}  // namespace hm
