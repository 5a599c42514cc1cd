#include "DateField.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
const QString kFormat = u"dd.MM.yyyy"_s;

bool isSeparator(QChar c)
{
    return c == u'.' || c == u'/' || c == u'-' || c == u',';
}
} // namespace

DateField::DateField(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(kFormat);
    setCalendarPopup(true);
    auto *calendar = new QCalendarWidget(this);
    calendar->setGridVisible(true);
    addYearButtons(calendar);
    setCalendarWidget(calendar);
    lineEdit()->installEventFilter(this);
}

void DateField::addYearButtons(QCalendarWidget *calendar)
{
    // The navigation bar steps by month; the year is only reachable through its small spin box.
    auto *bar = calendar->findChild<QWidget *>(u"qt_calendar_navigationbar"_s);
    auto *barLayout = bar ? qobject_cast<QHBoxLayout *>(bar->layout()) : nullptr;
    const auto button = [calendar](const QString &name, const QString &text, const QString &hint, int years) {
        auto *b = new QToolButton(calendar);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, calendar, [calendar, years] {
            const QDate shown = QDate(calendar->yearShown(), calendar->monthShown(), 1).addYears(years);
            calendar->setCurrentPage(shown.year(), shown.month());
        });
        return b;
    };
    m_previousYear = button(u"previousYearButton"_s, u"\u00ab"_s, tr("Previous year"), -1);
    m_nextYear = button(u"nextYearButton"_s, u"\u00bb"_s, tr("Next year"), 1);
    if (barLayout) {
        m_previousYear->setParent(bar);
        m_nextYear->setParent(bar);
        barLayout->insertWidget(0, m_previousYear);
        barLayout->addWidget(m_nextYear);
    }
}

std::optional<QDate> DateField::typedDate(const QString &text)
{
    static const QRegularExpression withSeparators(uR"(^(\d{1,2})[./,-](\d{1,2})[./,-](\d{4})$)"_s);
    static const QRegularExpression digitsOnly(uR"(^(\d{2})(\d{2})(\d{4})$)"_s);
    QRegularExpressionMatch match = withSeparators.match(text);
    if (!match.hasMatch())
        match = digitsOnly.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool digit = text.size() == 1 && text[0].isDigit();
    const bool separator = text.size() == 1 && isSeparator(text[0]);
    if (plain && (digit || (separator && !m_typed.isEmpty()))) {
        type(text);
        return;
    }
    if (!m_typed.isEmpty()) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            m_typed.chop(1);
            if (m_typed.isEmpty())
                cancelTyping();
            else
                showText(m_typed);
            return;
        case Qt::Key_Escape:
            cancelTyping();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finishTyping();
            break;
        default:
            finishTyping();
            break;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void DateField::type(const QString &text)
{
    if (m_typed.isEmpty())
        QToolTip::hideText();
    m_typed += text;
    showText(m_typed);
    if (typedDate(m_typed))
        finishTyping();
}

void DateField::finishTyping()
{
    if (m_typed.isEmpty())
        return;
    const QString typed = std::exchange(m_typed, QString());
    const QDate date = typedDate(typed).value_or(QDate());
    if (!date.isValid()) {
        refuse(tr("\"%1\" is no date (dd.mm.yyyy)").arg(typed));
    } else if (date < minimumDate()) {
        refuse(tr("%1 is before the earliest date, %2")
                   .arg(date.toString(kFormat), minimumDate().toString(kFormat)));
    } else if (date > maximumDate()) {
        refuse(tr("%1 is after the latest date, %2")
                   .arg(date.toString(kFormat), maximumDate().toString(kFormat)));
    } else {
        m_refusal.clear();
        setToolTip(QString());
        // The text shows the date again also when it did not change.
        showText(textFromDateTime(QDateTime(date, QTime())));
        setDate(date);
        return;
    }
}

void DateField::cancelTyping()
{
    m_typed.clear();
    showText(textFromDateTime(dateTime()));
}

void DateField::refuse(const QString &reason)
{
    m_refusal = reason;
    showText(textFromDateTime(dateTime()));
    // The reason stays on the field as its tooltip after the pop-up note has gone.
    setToolTip(reason);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, this);
}

void DateField::showText(const QString &text)
{
    // QDateEdit reads its text back section by section whenever the text or the cursor moves;
    // a date being typed is shown without it looking.
    const QSignalBlocker blocker(lineEdit());
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(static_cast<int>(text.size()));
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    // A click into the text ends the typing; the cursor then stands in the date shown.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        finishTyping();
    return QDateEdit::eventFilter(watched, event);
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    // A click ends the typing; the arrows and the pop-up then work on the date shown.
    finishTyping();
    QDateEdit::mousePressEvent(event);
}

QSize DateField::sizeHint() const
{
    return withRoomForTheDate(QDateEdit::sizeHint());
}

QSize DateField::minimumSizeHint() const
{
    return withRoomForTheDate(QDateEdit::minimumSizeHint());
}

QSize DateField::withRoomForTheDate(QSize hint) const
{
    // QDateTimeEdit guesses the calendar button's share of its width; some styles draw the button
    // wider, and the date then scrolls inside its field. The field is laid out as a combo box's
    // edit field: ask the style what it leaves at this size.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_ComboBoxEditField;
    option.rect = QRect(QPoint(0, 0), hint);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QFontMetrics metrics = fontMetrics();
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    // "dd.mm.yyyy" in its widest digits; a line edit keeps two pixels free on each side and one for
    // the cursor.
    const int needed = 8 * digit + 2 * metrics.horizontalAdvance(QLatin1Char('.')) + 5;
    hint.rwidth() += std::max(0, needed - field.width());
    return hint;
}

QValidator::State DateField::validate(QString &input, int &pos) const
{
    // A date being typed is checked once it is complete, not section by section.
    if (!m_typed.isEmpty())
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

} // namespace lucenta
