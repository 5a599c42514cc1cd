#include "MatchCheck.h"

#include "app/Session.h"
#include "common/IntegerText.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
constexpr int kMaxElements = 26;
constexpr int kMaxElementLength = 20;

/// Removes characters of code 32 or less at both ends (not the wider Unicode idea of blanks).
QString trimControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

int countMatches(const QString &text, const DrawnNumbers &drawn, int numbersPerTip)
{
    QStringList elements;
    QString rest = text + u',';
    while (!rest.isEmpty() && elements.size() < kMaxElements) {
        rest = trimControls(rest);
        const qsizetype comma = rest.indexOf(u',');
        if (comma < 0) {
            elements << rest;
            rest.clear();
        } else {
            elements << rest.left(comma);
            rest.remove(0, comma + 1);
        }
    }

    const qsizetype count = std::min<qsizetype>(elements.size(), std::max(numbersPerTip, 0));
    int hits = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &element = elements[i];
        const auto value = element.size() <= kMaxElementLength ? parseInteger(element) : std::nullopt;
        if (!value)
            break;
        for (const int number : drawn) {
            if (*value == number)
                ++hits;
        }
    }
    return hits;
}

int Zettelcheck(Session &session, const QString &text)
{
    const int hits =
        countMatches(text, session.state().currentDraw.numbers, session.options().numbersPerTip());
    // HitCount is 8 bits wide; only a damaged draw with repeated numbers could go beyond.
    session.state().hitCount = static_cast<quint8>(std::min(hits, 255));
    return session.state().hitCount;
}

int Komplettcheck(Session &session)
{
    MainWindowState &state = session.state();
    state.hitHistogram.fill(0);
    if (!state.checkEnabled)
        return 0;

    QStringList &tips = session.tipList();
    QStringList &hits = session.hitList();
    hits.clear();
    const qsizetype lines = tips.size();
    int best = 0;
    for (qsizetype i = 0; i < lines; ++i) {
        // A blank line goes; the line after it is checked in its place without a second test, so
        // of two blank lines in a row the second stays and counts as a tip with no hits.
        if (i < tips.size() && trimControls(tips[i]).isEmpty())
            tips.removeAt(i);
        if (i >= tips.size())
            break;
        const int hitCount = Zettelcheck(session, tips[i]);
        if (hitCount >= 3)
            session.ui().playSound(state.soundFile);
        best = std::max(best, hitCount);
        // Only a damaged draw can give more than 20 hits; the histogram has no place for it.
        if (hitCount < static_cast<int>(state.hitHistogram.size()))
            ++state.hitHistogram[static_cast<size_t>(hitCount)];
        hits << QString::number(hitCount);
    }
    session.setStatusText(Session::Panel::Result, best > 0 ? u"Max Win:  %1x"_s.arg(best) : QString());
    session.notifyTipsChanged();
    return best;
}

} // namespace lucenta
