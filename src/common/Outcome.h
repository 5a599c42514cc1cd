#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace lucenta {

/// Why an operation ended without doing its work, with the text the user sees.
struct Failure
{
    enum class Kind
    {
        Message, ///< the program's own text in a message box with one OK button
        Error    ///< the standard report of a file or conversion error
    };

    Kind kind = Kind::Error;
    QString text;

    static Failure message(QString text) { return {Kind::Message, std::move(text)}; }
    static Failure error(QString text) { return {Kind::Error, std::move(text)}; }
};

namespace detail {
template <typename E, typename State> const E &failureOf(const State &state)
{
    if (const E *failure = std::get_if<1>(&state))
        return *failure;
    static const E none{};
    return none;
}
} // namespace detail

/// A value of type T, or the error E that kept the work from producing it. Every layer returns
/// its results this way, never through out-parameters: the file readers and writers with the
/// structured error of their file (DrawFileError), everything else with a Failure, whose text the
/// window shows in a message box and the command line prints on standard error with a non-zero
/// exit. Result<void, E> is the form without a value (Outcome for E = Failure).
///
/// Usage:
/// @code
///   const Result<DrawScan, DrawFileError> scan = DrawFile::read(path);
///   if (!scan)
///       return Failure::error(scan.failure().message());
///   use(scan->records);
/// @endcode
template <typename T, typename E = Failure> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }
    /// The value; only valid when ok().
    const T &value() const & { return std::get<0>(m_state); }
    T &value() & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }
    /// Why there is no value; an empty E when ok(), so that a message built before the test (as
    /// QVERIFY2 builds its text) reads nothing instead of failing.
    const E &failure() const { return detail::failureOf<E>(m_state); }
    /// The outcome without the value.
    Result<void, E> outcome() const { return ok() ? Result<void, E>() : Result<void, E>(failure()); }

private:
    std::variant<T, E> m_state;
};

/// Done, or the error E that kept the work from being done.
template <typename E> class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    Result(E failure) : m_failure(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_failure.index() == 0; }
    explicit operator bool() const { return ok(); }
    /// Why it was not done; an empty E when ok().
    const E &failure() const { return detail::failureOf<E>(m_failure); }

private:
    std::variant<std::monostate, E> m_failure;
};

/// The outcome of an operation that returns no value: done, or a Failure. The caller shows the
/// failure (the window in a message box, the command line on standard error with a non-zero exit).
using Outcome = Result<void>;

} // namespace lucenta
