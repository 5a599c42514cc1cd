/*
 * Checks tips against the session's current draw and writes HitCount, HitHistogram, the hit list,
 * the Result panel and the hit sounds back into the session. checkTip handles one tip.
 * checkAllTips runs fullCheck over PreparedTips, which are parsed again only when the tip book has
 * changed.
 */
#include "CheckOperations.h"

#include "Session.h"
#include "tips/FullCheck.h"
#include "tips/TipCounter.h"

#include <algorithm>

namespace lucenta {

namespace {
// HitCount is 8 bits wide; only a damaged draw with repeated numbers could go beyond.
quint8 hitCountField(int hits)
{
    // For example 300 hits store 255.
    return static_cast<quint8>(std::min(hits, 255));
}
} // namespace

int checkTip(Session &session, const QString &text)
{
    const int hits = TipCounter(text).count(session.state().currentDraw.numbers,
                                            session.preferences().options().numbersPerTip());
    session.setHitCount(hitCountField(hits));
    // The value is read back from the state, so the caller gets the capped count.
    return session.state().hitCount;
}

int checkAllTips(Session &session)
{
    PreparedTips tips(session.tipBook().tips());
    return checkAllTips(session, tips);
}

int checkAllTips(Session &session, PreparedTips &tips)
{
    // With checking off, only the histogram is cleared; the tips, hits and HitCount stay as they
    // were.
    if (!session.state().checkEnabled) {
        session.updateState([](MainWindowState &state) { state.hitHistogram.fill(0); });
        return 0;
    }

    // The parse is reused while the tip book still holds the same lines.
    if (const QStringList list = session.tipBook().tips(); list != tips.lines())
        tips = PreparedTips(list);
    const FullCheckResult result = fullCheck(tips, DrawNumbers(session.state().currentDraw.numbers),
                                             session.preferences().options().numbersPerTip());
    session.updateState([&](MainWindowState &state) {
        state.hitHistogram = result.histogram;
        // A negative last count leaves the previous HitCount in place.
        if (result.lastHitCount >= 0)
            state.hitCount = hitCountField(result.lastHitCount);
    });
    // One sound per counted tip; the header sets the count at 3 or more matches.
    for (int i = 0; i < result.soundCount; ++i)
        session.ui().playSound(session.state().soundFile);
    session.texts().setStatusText(WindowTexts::Panel::Result, maxWinText(result.best));
    session.tipBook().setTipsAndHits(result.tips, result.hits);
    // Keeps `tips` aligned with the lines the check kept, so the next call finds them equal and
    // skips the parse.
    tips.keep(result.kept, result.tips);
    return result.best;
}

} // namespace lucenta
