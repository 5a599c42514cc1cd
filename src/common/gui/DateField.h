#pragma once

#include <QDateEdit>
#include <optional>

class QCalendarWidget;
class QToolButton;

namespace lucenta {

/// A date field shown as "dd.mm.yyyy" with a calendar pop-up. Beyond QDateEdit:
/// - a whole date typed day first ("01.03.2023" or "01032023") gives that date wherever the cursor
///   stood; QDateEdit would write the digits into the section under the cursor instead;
/// - a typed date outside the allowed range is refused, and the field says why, instead of being
///   moved silently to another date;
/// - the calendar pop-up has buttons that jump a year back and forward;
/// - its size hint leaves room for the whole date in every style.
/// The arrows, the wheel and the arrow keys keep working on the section under the cursor.
class DateField final : public QDateEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateField)

public:
    explicit DateField(QWidget *parent = nullptr);

    /// The reason the last typed date was refused; empty once a date has been taken.
    QString refusal() const { return m_refusal; }
    /// The pop-up's buttons that jump a year back and forward.
    QToolButton *previousYearButton() const { return m_previousYear; }
    QToolButton *nextYearButton() const { return m_nextYear; }

    /// The date that a typed text names: "d.m.yyyy" with ".", "/" or "-" between the parts, or
    /// "ddmmyyyy". Nothing while the text is no complete date yet; an invalid QDate when the
    /// complete text names no day.
    static std::optional<QDate> typedDate(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void type(const QString &text);
    /// Ends the typing: takes the typed date, or refuses it and shows the date as it was.
    void finishTyping();
    void cancelTyping();
    void refuse(const QString &reason);
    void showText(const QString &text);
    void addYearButtons(QCalendarWidget *calendar);
    /// `hint` widened until the text field beside the calendar button holds the widest date.
    QSize withRoomForTheDate(QSize hint) const;

    QString m_typed;
    QString m_refusal;
    QToolButton *m_previousYear = nullptr;
    QToolButton *m_nextYear = nullptr;
};

} // namespace lucenta
