#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace lucenta {

/// The 70 numbers of the number selection window: chosen or not, neutral or marked yellow, and a
/// weight text (the tooltip; the generator reads it as the number's weight in its pool).
///
/// Weight rule: whenever a number becomes chosen, by the user or by the program, its weight goes up
/// by 1, or becomes "1" when it holds no integer. Taking the choice away leaves the weight.
class NumberPool final
{
public:
    static constexpr int kNumbers = 70;
    enum class Colour
    {
        Neutral,
        Yellow
    };

    /// As the window is created: every number chosen, neutral, with an empty weight.
    NumberPool();

    static bool isNumber(int n) { return n >= 1 && n <= kNumbers; }

    bool isChosen(int n) const { return m_chosen[slot(n)]; }
    void setChosen(int n, bool chosen);
    Colour colour(int n) const { return m_colour[slot(n)]; }
    void setColour(int n, Colour colour) { m_colour[slot(n)] = colour; }
    QString weight(int n) const { return m_weight[slot(n)]; }
    void setWeight(int n, const QString &weight) { m_weight[slot(n)] = weight; }

    /// Every number not chosen and neutral; weights stay.
    void clearAll();
    /// Every number neutral; the choice stays.
    void neutralAll();
    /// The chosen numbers, ascending.
    std::vector<int> chosenNumbers() const;

    /// A number list: 70 lines, the weight of each chosen number (an empty weight first becomes
    /// "1"), an empty line for the others.
    QStringList toListLines();
    /// Reads a number list: a non-empty line chooses its number with the line as weight; an empty
    /// or missing line takes the choice away and sets the weight to "1". Colours stay.
    void fromListLines(const QStringList &lines);

private:
    static size_t slot(int n) { return static_cast<size_t>(n - 1); }

    std::array<bool, kNumbers> m_chosen{};
    std::array<Colour, kNumbers> m_colour{};
    std::array<QString, kNumbers> m_weight{};
};

} // namespace lucenta
