#pragma once

#include "core/assert.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace corvinta {

/// A constant message that says why something was refused; `{}` says that nothing was wrong.
class [[nodiscard]] Error {
public:
    constexpr Error() = default;
    constexpr explicit Error(const char* message) : message_(message) {}

    constexpr explicit operator bool() const { return message_ != nullptr; }
    [[nodiscard]] constexpr std::string_view message() const { return message_ ? message_ : ""; }

private:
    const char* message_ = nullptr;
};

/// A value, or the error in its place.
template <class T>
class [[nodiscard]] Result {
public:
    template <class U = T>
    Result(U&& value) requires std::is_convertible_v<U, T> : value_(std::forward<U>(value)) {}
    Result(Error error) : error_(error) {}

    explicit operator bool() const { return value_.has_value(); }
    [[nodiscard]] Error error() const { return error_; }

    T& operator*() {
        CORVINTA_ASSERT(value_);
        return *value_;
    }
    const T& operator*() const {
        CORVINTA_ASSERT(value_);
        return *value_;
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    std::optional<T> value_;
    Error error_;
};

}  // namespace corvinta
