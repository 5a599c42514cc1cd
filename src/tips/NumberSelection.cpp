/*
 * Wraps a NumberPool and a RandomPick as a QObject with the window's layout state. Each mutator
 * emits numbersChanged for pool content or layoutChanged for visibility, caption, height, date and
 * the random run. Any call that can start or stop the random run takes isRunning first, then
 * passes it to setRandomRunning, which signals only a real change. The prepare and finish pairs
 * switch the window between tip editing and draw entry, and renew resets it for the generator's
 * pool review.
 */
#include "NumberSelection.h"

#include "common/Clock.h"
#include "common/Formats.h"
#include "common/TextFile.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

NumberSelection::NumberSelection(RandomSource &random, QObject *parent)
    : QObject(parent), m_randomSource(random)
{
    renew();
}

void NumberSelection::renew()
{
    // Taken before m_random is replaced, so that cutting off a running pick is still reported
    // through randomRunningChanged.
    const bool wasRunning = m_random.isRunning();
    m_pool = NumberPool();
    m_random = RandomPick();
    // Every control is shown except random, the date field and the draw choice.
    m_visible.fill(true);
    m_visible[static_cast<size_t>(Control::Random)] = false;
    m_visible[static_cast<size_t>(Control::DateField)] = false;
    m_visible[static_cast<size_t>(Control::DrawChoice)] = false;
    m_middayDraw = false;
    m_caption = QCoreApplication::translate("NumberSelection", "What numbers to calculate");
    m_height = kDesignHeight;
    m_date = Clock::todayOle();
    Q_EMIT numbersChanged();
    Q_EMIT layoutChanged();
    // Sent after the content and layout signals, so listeners see the renewed state.
    setRandomRunning(wasRunning);
}

void NumberSelection::setChosen(int n, bool chosen)
{
    m_pool.setChosen(n, chosen);
    Q_EMIT numbersChanged();
}

void NumberSelection::setColour(int n, NumberPool::Colour colour)
{
    m_pool.setColour(n, colour);
    Q_EMIT numbersChanged();
}

void NumberSelection::setWeight(int n, const QString &weight)
{
    m_pool.setWeight(n, weight);
    Q_EMIT numbersChanged();
}

void NumberSelection::clearAll()
{
    m_pool.clearAll();
    Q_EMIT numbersChanged();
}

void NumberSelection::neutralAll()
{
    m_pool.neutralAll();
    Q_EMIT numbersChanged();
}

void NumberSelection::setVisible(Control control, bool visible)
{
    m_visible[static_cast<size_t>(control)] = visible;
    Q_EMIT layoutChanged();
}

void NumberSelection::setCaption(const QString &caption)
{
    m_caption = caption;
    Q_EMIT layoutChanged();
}

void NumberSelection::setHeight(int height)
{
    m_height = height;
    Q_EMIT layoutChanged();
}

void NumberSelection::setDate(OleDate date)
{
    m_date = date;
    Q_EMIT layoutChanged();
}

void NumberSelection::setMiddayDraw(bool midday)
{
    m_middayDraw = midday;
    Q_EMIT layoutChanged();
}

void NumberSelection::prepareTipEditing(int pickCount, const std::vector<int> &marked)
{
    setVisible(Control::Random, true);
    setVisible(Control::Calculate, false);
    // setPickCount sends no signal of its own; the numbersChanged at the end covers the whole
    // step.
    setPickCount(pickCount);
    // Works on m_pool directly so the clearing and marking send a single numbersChanged. After the
    // clear each marked number goes from unchosen to chosen, so its weight goes up by 1. A number
    // listed twice is raised only once.
    m_pool.clearAll();
    for (const int n : marked) {
        m_pool.setChosen(n, true);
        m_pool.setColour(n, NumberPool::Colour::Yellow);
    }
    Q_EMIT numbersChanged();
}

void NumberSelection::finishTipEditing()
{
    setVisible(Control::Calculate, true);
    setVisible(Control::Random, false);
    // Only the colours are reset; the choice made during editing stays for the caller to read.
    neutralAll();
    setCaption(QCoreApplication::translate("NumberSelection", "Select numbers for calculation"));
}

void NumberSelection::prepareDrawEntry(bool drawChoice)
{
    setVisible(Control::DrawChoice, drawChoice);
    // Each setVisible sends its own layoutChanged, so this step sends several.
    for (const Control c : {Control::Save, Control::Load, Control::Random, Control::Calculate})
        setVisible(c, false);
    setVisible(Control::DateField, true);
    setPickCount(20);
    setHeight(kDrawEntryHeight);
    // clearAll takes every choice away but keeps the weights.
    clearAll();
    setCaption(QCoreApplication::translate("NumberSelection", "numbers and confirm with OK"));
}

void NumberSelection::finishDrawEntry()
{
    // Each step sends its own signal. The date and the midday choice keep their values for the
    // next draw entry.
    setHeight(kDesignHeight);
    for (const Control c : {Control::Calculate, Control::Save, Control::Load})
        setVisible(c, true);
    setVisible(Control::Random, false);
    setVisible(Control::DateField, false);
    setVisible(Control::DrawChoice, false);
    neutralAll();
    setCaption(QCoreApplication::translate("NumberSelection", "Select figures for calculation"));
}

QString NumberSelection::proposedListName()
{
    return Formats::compactDate(Clock::today()) + u".hlw"_s;
}

Outcome NumberSelection::saveList(const QString &path)
{
    // toListLines may set empty weights to "1", so numbersChanged is sent before the write and
    // even when the write fails.
    const QStringList lines = m_pool.toListLines();
    Q_EMIT numbersChanged();
    return TextFile::writeLines(path, lines);
}

Outcome NumberSelection::loadList(const QString &path)
{
    const auto read = TextFile::readLines(path);
    // On a read failure the pool is left untouched and no signal is sent.
    if (!read)
        return read.outcome();
    m_pool.fromListLines(read->lines);
    Q_EMIT numbersChanged();
    return {};
}

void NumberSelection::pressRandom()
{
    // A press can start or stop the run, so the state is taken before it.
    const bool wasRunning = m_random.isRunning();
    m_random.press(m_pool);
    Q_EMIT numbersChanged();
    Q_EMIT layoutChanged();
    setRandomRunning(wasRunning);
}

void NumberSelection::tickRandom()
{
    // A tick outside a run is ignored and sends no signal.
    if (!m_random.isRunning())
        return;
    m_random.tick(m_pool, m_randomSource);
    Q_EMIT numbersChanged();
    Q_EMIT layoutChanged();
}

void NumberSelection::windowClosed()
{
    const bool wasRunning = m_random.isRunning();
    // layoutChanged is sent even when no run was going; randomRunningChanged is sent only if one
    // was.
    m_random.stop();
    Q_EMIT layoutChanged();
    setRandomRunning(wasRunning);
}

void NumberSelection::setRandomRunning(bool wasRunning)
{
    // Sends the new state only when it differs from the state taken before the call.
    if (wasRunning != m_random.isRunning())
        Q_EMIT randomRunningChanged(m_random.isRunning());
}

} // namespace lucenta
