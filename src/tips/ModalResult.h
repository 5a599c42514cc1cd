#pragma once

namespace lucenta {

/// How a modal window was left.
enum class ModalResult
{
    Closed,
    Ok,
    Abort,
    Retry
};

} // namespace lucenta
