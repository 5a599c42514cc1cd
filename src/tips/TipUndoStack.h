#pragma once

#include <QStringList>
#include <deque>
#include <optional>

namespace lucenta {

/// The tip lists that actions replaced, newest last, so that each action can be taken back in turn.
/// It keeps the newest `kDepth` lists; older ones fall off the bottom.
///
///     TipUndoStack undo;
///     undo.push(tipsBefore);          // an action is about to replace the list
///     if (auto earlier = undo.pop())  // Ctrl+Z
///         tips = *earlier;
class TipUndoStack final
{
public:
    static constexpr qsizetype kDepth = 50;

    /// Remembers `tips` as the list before an action.
    void push(const QStringList &tips);
    /// The list before the newest action still remembered, taken off the stack; nothing when empty.
    std::optional<QStringList> pop();
    bool isEmpty() const { return m_lists.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(m_lists.size()); }
    void clear() { m_lists.clear(); }

private:
    std::deque<QStringList> m_lists;
};

} // namespace lucenta
