#pragma once

#include "ModalResult.h"
#include "NumberPool.h"
#include "RandomPick.h"
#include "common/OleDate.h"
#include "common/Outcome.h"
#include "common/RandomSource.h"

#include <QObject>
#include <vector>

namespace lucenta {

/// What the number selection window (`NumberSelectionDialog`) shows and holds, without widgets: the
/// NumberPool, which of its controls are visible, the pick count and caption, the draw-entry date and the
/// random run. Its callers prepare it for one of three uses (tip editing, draw entry, the review of the
/// generator's pool), show it through UserInterface::showNumberSelection and read the result.
/// The window keeps its state from one use to the next except where a use resets it.
class NumberSelection final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberSelection)

public:
    /// Controls that callers show or hide. The calculate button sits on top of OK and covers it.
    enum class Control
    {
        Save,
        Load,
        Abort,
        Ok,
        Calculate,
        Random,
        DateField,
        DrawChoice ///< Midday or evening draw, in Ontario's draw entry
    };

    static constexpr int kDesignHeight = 330;
    static constexpr int kDrawEntryHeight = 390;

    /// The random run draws from `random`, which must outlive the window.
    explicit NumberSelection(RandomSource &random, QObject *parent = nullptr);

    /// Back to a newly created window (what the generator's pool review starts from).
    void renew();

    const NumberPool &pool() const { return m_pool; }
    bool isChosen(int n) const { return m_pool.isChosen(n); }
    /// Choosing applies the weight rule.
    void setChosen(int n, bool chosen);
    NumberPool::Colour colour(int n) const { return m_pool.colour(n); }
    void setColour(int n, NumberPool::Colour colour);
    QString weight(int n) const { return m_pool.weight(n); }
    void setWeight(int n, const QString &weight);
    void clearAll();
    void neutralAll();
    std::vector<int> chosenNumbers() const { return m_pool.chosenNumbers(); }

    bool isVisible(Control control) const { return m_visible[static_cast<size_t>(control)]; }
    void setVisible(Control control, bool visible);
    int pickCount() const { return m_random.pickCount(); }
    void setPickCount(int count) { m_random.setPickCount(count); }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int height() const { return m_height; }
    void setHeight(int height);
    /// The date field of draw entry.
    OleDate date() const { return m_date; }
    void setDate(OleDate date);
    /// The draw choice of draw entry: the Midday draw (true) or the evening draw of the date.
    bool middayDraw() const { return m_middayDraw; }
    void setMiddayDraw(bool midday);

    // The three uses.
    /// Tip editing: random shown, calculate hidden, `pickCount` numbers to pick, everything cleared,
    /// then `marked` chosen and yellow.
    void prepareTipEditing(int pickCount, const std::vector<int> &marked);
    /// After tip editing: calculate shown, random hidden, all neutral, caption
    /// "Select numbers for calculation".
    void finishTipEditing();
    /// Draw entry: save, load, random and calculate hidden, the date field shown, 20 numbers, height
    /// 390, everything cleared, caption "numbers and confirm with OK". With `drawChoice` (Ontario,
    /// two draws a day) the choice of the Midday or the evening draw is shown too.
    void prepareDrawEntry(bool drawChoice = false);
    /// After draw entry: height 330, calculate, save and load shown, random, date field and draw
    /// choice hidden, all neutral, caption "Select figures for calculation".
    void finishDrawEntry();

    // Number lists (".hlw").
    /// "yyyymmdd.hlw" of today.
    static QString proposedListName();
    /// Writes the number list; a failure with the platform's text when it cannot.
    Outcome saveList(const QString &path);
    /// Reads a number list; a failure with the platform's text when it cannot.
    Outcome loadList(const QString &path);

    // The random run.
    const RandomPick &randomRun() const { return m_random; }
    void pressRandom();
    void tickRandom();
    /// Leaving the window in any way ends a run.
    void windowClosed();

Q_SIGNALS:
    /// Choice, colour or weight of some numbers changed.
    void numbersChanged();
    /// Visibility, caption, height, date or the random button changed.
    void layoutChanged();
    void randomRunningChanged(bool running);

private:
    void setRandomRunning(bool wasRunning);

    RandomSource &m_randomSource;
    NumberPool m_pool;
    RandomPick m_random;
    std::array<bool, 8> m_visible{};
    QString m_caption;
    int m_height = kDesignHeight;
    OleDate m_date = 0;
    bool m_middayDraw = false;
};

} // namespace lucenta
