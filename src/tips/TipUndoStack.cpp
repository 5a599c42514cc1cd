/*
 * Keeps replaced tip lists in a deque, drops the oldest beyond kDepth and hands back the newest on
 * pop().
 */
#include "TipUndoStack.h"

namespace lucenta {

void TipUndoStack::push(const QStringList &tips)
{
    m_lists.push_back(tips);
    while (size() > kDepth)
        m_lists.pop_front();
}

std::optional<QStringList> TipUndoStack::pop()
{
    if (m_lists.empty())
        return std::nullopt;
    QStringList tips = std::move(m_lists.back());
    m_lists.pop_back();
    return tips;
}

} // namespace lucenta
