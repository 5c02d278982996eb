// Status and Result: how the system services report a failure the game can
// carry on from (a file that is missing, a folder that is not writable). The
// message is a full sentence for the device log or the terminal; nothing here
// throws, because the game logs failures and keeps running.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace mg {

class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status{}; }
    static Status Failure(std::string message) { return Status{std::move(message)}; }

    bool IsOk() const { return !message_.has_value(); }
    explicit operator bool() const { return IsOk(); }
    // Empty when the call succeeded.
    const std::string& Message() const {
        static const std::string kNone;
        return message_ ? *message_ : kNone;
    }

  private:
    Status() = default;
    explicit Status(std::string message) : message_(std::move(message)) {}

    std::optional<std::string> message_;
};

// A value, or the message saying why there is none.
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value)
        : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
    Result(Status failure) : state_(std::in_place_index<1>, failure.Message()) {}  // NOLINT

    bool IsOk() const { return state_.index() == 0; }
    explicit operator bool() const { return IsOk(); }

    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T ValueOr(T fallback) const& { return IsOk() ? std::get<0>(state_) : std::move(fallback); }

    // Empty when the call succeeded.
    const std::string& Message() const {
        static const std::string kNone;
        return IsOk() ? kNone : std::get<1>(state_);
    }
    Status ToStatus() const { return IsOk() ? Status::Ok() : Status::Failure(Message()); }

  private:
    std::variant<T, std::string> state_;
};

}  // namespace mg
