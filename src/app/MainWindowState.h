#pragma once

#include "common/OleDate.h"
#include "draws/DrawRecord.h"
#include "generator/GeneratorHost.h"

#include <QString>
#include <array>

namespace lucenta {

/// The draw on screen, as navigation took it from the file.
struct CurrentDraw
{
    OleDate date = 0;
    std::array<int, DrawRecord::kNumbers> numbers{}; ///< numbers 1..20 of the record, widened
    std::array<int, 5> extras{};                     ///< Midday flag first, then bytes 29..32

    /// Takes date, numbers and extras of a record.
    void take(const DrawRecord &record);
    /// Takes date and numbers only; the extras stay (what a step back or forward does).
    void takeDateAndNumbers(const DrawRecord &record);
    int crossSum() const;
};

/// The private fields of the main window that the operations share. Everything starts zero, empty
/// or false unless start-up sets it.
struct MainWindowState
{
    QString soundFile; ///< "yippee.wav" of the program folder or of the shipped data (ProgramDir::dataFile)
    CurrentDraw currentDraw;
    qint32 drawCounter = 0; ///< 0-based file position of the current draw
    OleDate windowStart = 0;
    OleDate windowEnd = 0;
    bool checkEnabled = false;
    qint32 runLimit = 0;
    qint32 savedStakeChoice = 0;
    double ticketPrice = 0;
    qint32 lastHeight = 0;
    qint32 newTicketSetting = 0;
    qint32 tipTop = 39;
    qint32 tipLeft = 47;
    qint32 country = 1;
    bool plusFive = true;
    quint8 hitCount = 0;
    std::array<quint32, 21> hitHistogram{};
};

} // namespace lucenta
