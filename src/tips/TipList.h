#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace lucenta {

/// Where a TipList line sits: ticket `ticket`, tip `tip` of that ticket (both from 1).
struct TicketPosition
{
    int ticket = 1;
    int tip = 0;

    /// "2. ticket"
    QString ticketText() const;
    /// "2. tip"
    QString tipText() const;
};

namespace TipList {

/// The position of 0-based line `row` with `tipsPerTicket` tips a ticket. No selection (-1) gives
/// ticket 1, tip 0: the division truncates towards zero.
TicketPosition ticketPosition(int row, int tipsPerTicket);

/// A tip line split at its commas into at most 26 elements, not trimmed; elements after the 26th
/// are dropped (no valid tip has that many).
QStringList elements(const QString &line);
/// The numbers a line marks for editing, in order: each element read as an integer, zeros skipped;
/// the first element that is no integer or lies outside 1..70 ends the marking.
std::vector<int> markedNumbers(const QString &line);
/// The Tip text of the lowest `numbersPerTip` of `ascending`: two digits each, joined by ",".
QString tipText(const std::vector<int> &ascending, int numbersPerTip);
/// Whether `lines` holds a tip: a line that is not blank.
bool holdsTips(const QStringList &lines);

} // namespace TipList
} // namespace lucenta
