#pragma once

#include <QString>
#include <optional>
#include <utility>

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

/// The outcome of an operation that returns no value: done, or a Failure. The caller shows the
/// failure (the window in a message box, the command line on standard error with a non-zero exit).
class [[nodiscard]] Outcome
{
public:
    Outcome() = default;
    Outcome(Failure failure) : m_failure(std::move(failure)) {}

    bool ok() const { return !m_failure; }
    explicit operator bool() const { return ok(); }
    /// Only valid when !ok().
    const Failure &failure() const { return *m_failure; }

private:
    std::optional<Failure> m_failure;
};

/// A value or the Failure that kept the operation from producing it.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_failure(std::move(failure)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    const Failure &failure() const { return *m_failure; }
    /// The outcome without the value.
    Outcome outcome() const { return ok() ? Outcome() : Outcome(*m_failure); }

private:
    std::optional<T> m_value;
    std::optional<Failure> m_failure;
};

} // namespace lucenta
