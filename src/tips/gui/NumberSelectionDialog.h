#pragma once

#include "tips/ModalResult.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace lucenta {

class NumberSelection;

/// The number selection window: the 70 Keno numbers as check boxes, seven to a row, with the
/// number-list buttons, the random run and the draw-entry date. It shows a NumberSelection and
/// forwards the user's clicks to it; the callers prepare the selection for their use.
class NumberSelectionDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberSelectionDialog)

public:
    explicit NumberSelectionDialog(NumberSelection &selection, QWidget *parent = nullptr);

    NumberSelection &selection() { return m_selection; }
    /// The check box of number n (1..70).
    QCheckBox *numberBox(int n) const { return m_numbers[static_cast<size_t>(n - 1)]; }

    /// Shows the window modally and tells how it was left.
    ModalResult showModal();
    /// Tests: showModal() shows the window without a modal loop and lets `responder` act on it
    /// (click numbers and buttons); a window still open afterwards counts as closed. An empty
    /// responder restores the modal loop.
    static void setModalResponder(std::function<void(NumberSelectionDialog &)> responder);

    QToolButton *saveButton; ///< hint "Save the list"
    QToolButton *loadButton; ///< hint "Load the list"
    QPushButton *abortButton;
    QPushButton *okButton;
    QPushButton *calculateButton; ///< "Calculate", over OK
    QPushButton *randomButton;    ///< "&Random"
    QDateEdit *dateField;
    QComboBox *drawChoice; ///< "evening draw" or "Midday draw", in Ontario's draw entry
    QTimer *randomTick;    ///< the random run's 25 ms tick

    void done(int result) override;

protected:
    /// The arrow keys move the focus across the numbers: left and right to the number before and
    /// after, up and down by a row of seven. Space chooses or frees the number with the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showNumbers();
    void showLayout();
    void saveList();
    void loadList();

    NumberSelection &m_selection;
    std::array<QCheckBox *, 70> m_numbers{};
};

} // namespace lucenta
