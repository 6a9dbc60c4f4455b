#include <gtest/gtest.h>

#include <stdexcept>

#include "core/state/async_value.h"
#include "support/qt_print.h"

namespace hm::state {
namespace {

using Value = AsyncValue<int>;

TEST(AsyncValue, KeepsThePreviousValueThroughReloadAndFailure) {
    const Value first = Value::loading();
    EXPECT_TRUE(first.isLoading());
    EXPECT_FALSE(first.hasValue());
    EXPECT_FALSE(first.isRefreshing());
    EXPECT_EQ(first.valueOrNull(), nullptr);
    EXPECT_THROW((void)first.value(), std::logic_error);

    const Value reloading = Value::loading().copyWithPrevious(Value::data(3));
    EXPECT_TRUE(reloading.isLoading());
    EXPECT_TRUE(reloading.isRefreshing());
    EXPECT_EQ(reloading.value(), 3);

    const Value failed = Value::error(std::runtime_error("offline")).copyWithPrevious(reloading);
    EXPECT_FALSE(failed.isLoading());
    EXPECT_TRUE(failed.hasError());
    EXPECT_EQ(failed.value(), 3);
    EXPECT_EQ(failed.errorMessage(), QStringLiteral("offline"));

    // Retrying after the failure still shows both the old value and the error.
    const Value retrying = Value::loading().copyWithPrevious(failed);
    EXPECT_TRUE(retrying.isRefreshing());
    EXPECT_TRUE(retrying.hasError());
    EXPECT_EQ(retrying.value(), 3);

    const Value recovered = Value::data(4).copyWithPrevious(failed);
    EXPECT_FALSE(recovered.hasError());
    EXPECT_FALSE(recovered.isLoading());
    EXPECT_EQ(recovered.value(), 4);
}

TEST(AsyncValue, ValueRethrowsTheErrorWhenThereIsNoPreviousValue) {
    const Value failed = Value::error(std::make_exception_ptr(std::invalid_argument("bad id")));
    EXPECT_THROW((void)failed.value(), std::invalid_argument);
    EXPECT_EQ(failed.valueOrNull(), nullptr);
}

TEST(AsyncValue, ErrorMessageUsesWhatOrAFallback) {
    struct Case {
        std::exception_ptr error;
        QString message;
    };
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("Timeout")), QStringLiteral("Timeout")},
        {std::make_exception_ptr(std::runtime_error("Não encontrado")), QStringLiteral("Não encontrado")},
        {std::make_exception_ptr(42), QStringLiteral("Unknown error")},
        {std::make_exception_ptr(QStringLiteral("not a std::exception")), QStringLiteral("Unknown error")},
    };
    for (const auto& c : cases) EXPECT_EQ(Value::error(c.error).errorMessage(), c.message);
    EXPECT_EQ(Value::data(1).errorMessage(), QString());
}

TEST(AsyncValue, WhenShowsLoadingOnlyWhileThereIsNothingElse) {
    const auto describe = [](const Value& v) {
        return v.when([](int value) { return QStringLiteral("data %1").arg(value); },
                      [](const std::exception_ptr& e) {
                          return QStringLiteral("error ") + Value::error(e).errorMessage();
                      },
                      [] { return QStringLiteral("loading"); });
    };
    const Value data = Value::data(1);
    const Value failed = Value::error(std::runtime_error("x"));
    struct Case {
        Value value;
        QString shown;
    };
    const Case cases[] = {
        {Value::loading(), QStringLiteral("loading")},
        {data, QStringLiteral("data 1")},
        {Value::loading().copyWithPrevious(data), QStringLiteral("data 1")},
        {failed, QStringLiteral("error x")},
        {Value::error(std::runtime_error("x")).copyWithPrevious(data), QStringLiteral("error x")},
        {Value::loading().copyWithPrevious(failed), QStringLiteral("loading")},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(c.value), c.shown);
}

TEST(AsyncValue, EqualityComparesStateValueAndErrorIdentity) {
    const auto error = std::make_exception_ptr(std::runtime_error("x"));
    EXPECT_EQ(Value::data(1), Value::data(1));
    EXPECT_NE(Value::data(1), Value::data(2));
    EXPECT_NE(Value::loading(), Value::data(1));
    EXPECT_NE(Value::loading().copyWithPrevious(Value::data(1)), Value::data(1));
    EXPECT_EQ(Value::error(error), Value::error(error));
    EXPECT_NE(Value::error(error), Value::error(std::runtime_error("x")));

    struct NoEquality {};
    static_assert(!std::equality_comparable<AsyncValue<NoEquality>>);
}

}  // namespace
}  // namespace hm::state
