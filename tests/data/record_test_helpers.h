#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/json/json.h"
#include "data/json/json_read_error.h"

namespace hm::test {

inline Json parse(const char* text) {
    return Json::parse(text);
}

// "<key>: <message>" of the error that reading `json` as T throws, or "read" when it reads.
template <typename T>
std::string readError(const Json& json) {
    try {
        (void)T::fromJson(json);
        return "read";
    } catch (const JsonReadError& e) {
        return e.key() + ": " + e.message();
    }
}

template <typename T>
std::string readError(const char* json) {
    return readError<T>(Json::parse(json));
}

// Writes the record, encodes it as text, decodes and reads it back.
template <typename T>
T roundTrip(const T& record) {
    return T::fromJson(Json::parse(record.toJson().dump()));
}

}  // namespace hm::test
