/*
 * Drives a real MainWindow, widgets included, to check the options pages end to end. init gives
 * each test run a fresh program folder, points LUCENTA_SETTINGS at a settings file inside it,
 * collects every dialog text in m_dialogs and fixes the clock. Each test then starts a window
 * through startWindow, reaches controls by object name, and uses showPageOf so that geometry and
 * mouse clicks are real. The checks cover exact captions and defaults, two-way binding between
 * TipOptionsModel and the controls, fields lying in the blank gaps of their captions, and coupling
 * rules that fire on the spin box arrows but not on typing or program changes. They also cover the
 * Total Tips text rule, thousands grouping, settings surviving a restart, and a damaged settings
 * file.
 */
#include "DrawFixtures.h"
#include "app/SettingsStore.h"
#include "app/gui/CaptionLine.h"
#include "app/gui/InternetOptionsPage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "app/gui/OptionsPage.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "generator/OptionLines.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

using O = TipOption;

namespace {

// A fixed moment given to Clock, so that date fields set from "now", such as the same-day field
// showing the next day, have a known value.
const QDateTime kNow(QDate(2023, 3, 29), QTime(10, 15));

/// The middle of a spin box's up or down arrow.
QPoint arrow(QSpinBox *spin, bool up)
{
    // Fills the style option the way a spin box describes itself, so that subControlRect returns
    // the arrow rectangle the style really uses for hit testing. Both steps are enabled so the
    // arrow still exists at the minimum or maximum.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const auto control = up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, control, spin).center();
}

} // namespace

// The window is rebuilt in almost every test. m_folder and m_dialogs are reset in init, so state
// does not carry over between test functions or data rows.
class TestOptionPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    // Text of every information box raised through Dialogs, gathered by the responder set in init.
    QStringList m_dialogs;

    QString settingsFile() const { return m_folder->file(u"Orvanto.conf"_s); }
    /// The boxes shown about the settings (activation adds its own about the missing draw file).
    QStringList settingsMessages() const
    {
        // Messages about the settings name the file by its native path, so filtering on that path
        // leaves out the other boxes, such as the one activation shows about the missing draw
        // file.
        return m_dialogs.filter(QDir::toNativeSeparators(settingsFile()));
    }

    // Tests that click or read geometry need a shown, exposed window. Tests that only read texts,
    // values or bounds pass false to skip showing it. A window that fails to expose only warns, so
    // the later checks report the failure.
    std::unique_ptr<MainWindow> startWindow(bool show = true)
    {
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses());
        if (show) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                qWarning("window not exposed");
        }
        return window;
    }

    // Returns null with a warning rather than failing, so each caller decides whether to QVERIFY
    // the result.
    template <typename T> static T *control(MainWindow &window, const QString &name)
    {
        auto *widget = window.findChild<T *>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }

    static QSpinBox *spin(MainWindow &window, const char *name)
    {
        return control<QSpinBox>(window, QString::fromLatin1(name));
    }

    /// Shows the sub-page that holds `option`, so its controls have their real geometry.
    static void showPageOf(MainWindow &window, TipOption option)
    {
        // Index 0 of the main pages is the Keno tips page. Every other OptionPage lives on index
        // 1, with its sub-page at the enum value minus one.
        const OptionPage page = TipOptions::info(option).page;
        if (page == OptionPage::KenoTips) {
            window.pages->setCurrentIndex(0);
        } else {
            window.pages->setCurrentIndex(1);
            window.optionsPage->subPages->setCurrentIndex(static_cast<int>(page) - 1);
        }
        // Lets pending show and layout events run, so the new page's widgets have their final
        // geometry before any click.
        QApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        // A new folder per run means every window starts as a first start unless a test writes the
        // settings file itself.
        m_folder = std::make_unique<ProgramFolder>();
        // Must be set before any window or SettingsStore is created, because they locate the
        // settings file through this variable.
        qputenv("LUCENTA_SETTINGS", settingsFile().toUtf8());
        m_dialogs.clear();
        // The first handler records the text; the other two handlers are left empty.
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}, {}});
        Clock::setFixed(kNow);
    }
    void cleanup()
    {
        // Clears the responder and the fixed clock, so tests elsewhere see real dialogs and real
        // time.
        Dialogs::setResponder({});
        Clock::reset();
    }

    // The runs of spaces inside a caption are the gaps where a field sits, so they are part of the
    // exact text.
    void captionsAreExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const QList<std::pair<const char *, QString>> rows{
            {"CheckBox28", u"Delete before calculating"_s},
            {"CheckBox2", u"Numbers that were drawn very often"_s},
            {"CheckBox10", u"Numbers are the longest overdue"_s},
            {"CheckBox14", u"Numbers drawn particularly rare"_s},
            {"CheckBox9", u"Tip must still comply with any               from the database"_s},
            {"CheckBox17", u"Tip may not correspond to              in the last                draws"_s},
            {"CheckBox4",
             u"maximum             and minimum              number of the last drawing permit"_s},
            {"CheckBox5",
             u"maximum             and minimum              number of penultimate drawing permit"_s},
            {"CheckBox23",
             u"maximum             and minimum              number one before the draw permit"_s},
            {"CheckBox19", u"adjacent numbers of the last draw, prefer"_s},
            {"CheckBox31", u"Numbers of the last               contractions using"_s},
            {"CheckBox30", u"Number of draws of a date in all years"_s},
            {"CheckBox3", u"maximum of                 matches with other tips"_s},
            {"CheckBox24", u"minimum of                  matches with other tips"_s},
            {"CheckBox27", u"Min / Max: Tip meet every need with every entry, this condition"_s},
            {"CheckBox8", u"Tip enforcing one pairing per"_s},
            {"CheckBox18", u"no threesomes, foursomes ... pairs"_s},
            {"CheckBox1", u"Numbers with a frequent pairs prefer education"_s},
            {"CheckBox11", u"rarest"_s},
            {"CheckBox6", u"Numbers with a common triad education prefer"_s},
            {"CheckBox12", u"rarest"_s},
            {"CheckBox7", u"Numbers with a frequent four-group prefer formation"_s},
            {"CheckBox13", u"rarest"_s},
            {"CheckBox22", u"at least                      prime numbers in any tip"_s},
            {"CheckBox25", u"at least                      even numbers in any tip"_s},
            {"CheckBox26", u"at least                      odd numbers in any tip"_s},
            {"CheckBox20", u"Edit List for Tip numbers"_s},
            {"CheckBox15", u"Tip for the preferred use numbers only!"_s},
        };
        // Each data row is named after its check box, so a failure names the control.
        for (const auto &[name, caption] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << caption;
    }
    void captionsAreExact()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto window = startWindow(false);
        auto *box = control<QCheckBox>(*window, name);
        QVERIFY(box);
        QCOMPARE(box->text(), caption);
    }

    // Shown with a real window because the weekday selector's visibility is checked. It must stay
    // hidden even after its own page is made current.
    void labelsHintsAndTheHiddenSelector()
    {
        auto window = startWindow();
        const auto labelTexts = [&] {
            QStringList texts;
            for (QLabel *label : window->optionsPage->findChildren<QLabel *>())
                texts << label->text();
            return texts;
        }();
        QVERIFY(
            labelTexts.contains(u" cross sum :                   -                    in the tip allow"_s));
        QVERIFY(labelTexts.contains(u"Max calculation runs"_s));
        QVERIFY(labelTexts.contains(u"thousand"_s));
        auto *extra = control<QLabel>(*window, u"extraOptionLabel"_s);
        QVERIFY(extra);
        QCOMPARE(extra->text(), u"Extra-Option:"_s);
        QVERIFY(extra->font().bold());

        const QString percentHint = u"The first X percent are given a higher probability"_s;
        for (const char *name : {"UpDown12", "UpDown13", "UpDown14"})
            QCOMPARE(spin(*window, name)->toolTip(), percentHint);
        QCOMPARE(window->tipsPage->deleteBeforeGenerating->toolTip(), u"Delete before calculating"_s);

        showPageOf(*window, O::WeekdayChoice);
        auto *weekday = control<QComboBox>(*window, u"ComboBox2"_s);
        QVERIFY(weekday);
        QVERIFY(!weekday->isVisible());
        QCOMPARE(weekday->count(), 8);
        QCOMPARE(weekday->itemText(6), u"Sonnabend"_s);
        // No item is selected at start, so the placeholder text is what shows.
        QCOMPARE(weekday->currentIndex(), -1);
        QCOMPARE(weekday->placeholderText(), u"Nein alle Tage verwenden"_s);
        auto *weekdayLabel = control<QLabel>(*window, u"weekdayLabel"_s);
        QCOMPARE(weekdayLabel->text(), u"Zahlen nur von einem Wochentag verwenden"_s);
        QVERIFY(!weekdayLabel->isVisible());
    }

    // Each row gives a spin box, the object name of its inner line edit, its range and the text
    // shown at first start. Cross sum max shows "1,200" because the display groups thousands. Its
    // minimum of 750 equals cross sum min's maximum.
    void firstStartShowsTheDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::newRow("Numbers per Tip") << u"UpDown18"_s << u"Edit5"_s << 2 << 10 << u"10"_s;
        QTest::newRow("Tips per ticket") << u"UpDown8"_s << u"Edit80"_s << 1 << 5 << u"5"_s;
        QTest::newRow("Total Tips") << u"UpDown9"_s << u"Edit1"_s << 1 << 120 << u"5"_s;
        QTest::newRow("recent draws") << u"UpDown20"_s << u"Edit6"_s << 1 << 356 << u"12"_s;
        QTest::newRow("history hits") << u"UpDown6"_s << u"Edit42"_s << 1 << 10 << u"8"_s;
        QTest::newRow("percent") << u"UpDown12"_s << u"Edit85"_s << 5 << 75 << u"30"_s;
        QTest::newRow("max overlap") << u"UpDown3"_s << u"Edit39"_s << 0 << 9 << u"4"_s;
        QTest::newRow("min overlap") << u"UpDown1"_s << u"Edit88"_s << 0 << 9 << u"1"_s;
        QTest::newRow("cross sum min") << u"UpDown2"_s << u"Edit37"_s << 1 << 750 << u"100"_s;
        QTest::newRow("cross sum max") << u"UpDown15"_s << u"Edit38"_s << 750 << 1400 << u"1,200"_s;
        QTest::newRow("primes") << u"UpDown10"_s << u"Edit83"_s << 0 << 6 << u"2"_s;
        QTest::newRow("penultimate max") << u"UpDown5"_s << u"Edit41"_s << 0 << 10 << u"1"_s;
        QTest::newRow("antepenultimate max") << u"UpDown11"_s << u"Edit84"_s << 0 << 10 << u"2"_s;
        QTest::newRow("runs") << u"UpDown7"_s << u"Edit55"_s << 1 << 10000 << u"10"_s;
    }
    void firstStartShowsTheDefaults()
    {
        QFETCH(QString, name);
        QFETCH(QString, edit);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, text);
        auto window = startWindow(false);
        auto *field = control<QSpinBox>(*window, name);
        QVERIFY(field);
        QCOMPARE(field->minimum(), minimum);
        QCOMPARE(field->maximum(), maximum);
        // The inner line edits carry their own object names, so they are looked up on the spin box
        // itself.
        auto *editBox = field->findChild<QLineEdit *>(edit);
        QVERIFY2(editBox, qPrintable(edit));
        QCOMPARE(editBox->text(), text);
    }

    void everyOptionIsBoundBothWays()
    {
        auto window = startWindow(false);
        TipOptionsModel &options = window->session().preferences().options();
        QCOMPARE(control<QComboBox>(*window, u"ComboBox3"_s)->currentText(), u"3"_s);
        // The run limit is the runs option in thousands: the default of 10 gives 10 × 1000 =
        // 10000.
        QCOMPARE(window->session().state().runLimit, 10000);
        // The same-day field starts on the day after the fixed clock's date.
        QCOMPARE(window->optionsPage->sameDayField->date(), kNow.date().addDays(1));
        for (int i = 0; i < kTipOptionCount; ++i) {
            const TipOptionInfo &info = TipOptions::all()[i];
            QWidget *widget = control<QWidget>(*window, info.controlName());
            QVERIFY2(widget, info.control);
            // A new value from the program shows in the control ...
            const int changed = info.defaultValue == info.minimum ? info.minimum + 1 : info.minimum;
            options.setValue(info.option, changed);
            // Stays -2 for a control that is none of the three kinds, so the check below fails for
            // it.
            int shown = -2;
            if (auto *box = qobject_cast<QCheckBox *>(widget))
                shown = box->isChecked() ? 1 : 0;
            else if (auto *field = qobject_cast<QSpinBox *>(widget))
                shown = field->value();
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                shown = combo->currentIndex();
            QVERIFY2(shown == changed, info.control);
            // ... and the control's change goes to the model.
            if (auto *box = qobject_cast<QCheckBox *>(widget))
                box->setChecked(!box->isChecked());
            else if (auto *field = qobject_cast<QSpinBox *>(widget))
                field->setValue(info.defaultValue);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                combo->setCurrentIndex(info.defaultValue);
            QVERIFY2(options.value(info.option) == info.defaultValue, info.control);
        }
    }

    // Uses real mouse and key events, so the change travels through the widgets' own signals and
    // not through setValue.
    void userControlsReachTheModel()
    {
        auto window = startWindow();
        TipOptionsModel &options = window->session().preferences().options();
        showPageOf(*window, O::HistoryCheck);
        auto *history = control<QCheckBox>(*window, u"CheckBox9"_s);
        // x = 8 lands on the check indicator. The history check starts on, so the click turns it
        // off.
        QTest::mouseClick(history, Qt::LeftButton, {}, QPoint(8, history->height() / 2));
        QVERIFY(!options.isOn(O::HistoryCheck));

        auto *lastDraws = control<QComboBox>(*window, u"ComboBox3"_s);
        lastDraws->setFocus();
        // Key Up moves the selection to the previous item, which must store 1 in the model.
        QTest::keyClick(lastDraws, Qt::Key_Up);
        QCOMPARE(options.value(O::LastDrawsCount), 1);

        showPageOf(*window, O::NumbersPerTip);
        QSpinBox *numbers = window->tipsPage->numbersPerTip;
        // One click on the down arrow steps Numbers per Tip from its default of 10 to 9.
        QTest::mouseClick(numbers, Qt::LeftButton, {}, arrow(numbers, false));
        QCOMPARE(options.numbersPerTip(), 9);
        auto *edit = numbers->findChild<QLineEdit *>(u"Edit5"_s);
        edit->selectAll();
        // Typing replaces the selected text, and the model follows what is typed.
        QTest::keyClicks(edit, u"4"_s);
        QCOMPARE(options.numbersPerTip(), 4);

        // A change of "Max calculation runs" sets the generator's limit of attempts.
        showPageOf(*window, O::MaxRunsThousands);
        QSpinBox *runs = spin(*window, "UpDown7");
        // One step up turns 10 thousand runs into 11, so the limit becomes 11 × 1000 = 11000.
        QTest::mouseClick(runs, Qt::LeftButton, {}, arrow(runs, true));
        QCOMPARE(window->session().state().runLimit, 11000);
    }

    void fieldsLieInTheGapsOfTheirCaption()
    {
        auto window = startWindow();
        // For every sub-page, each visible CaptionLine must hold exactly as many fields as its
        // caption has gaps. Each field must lie inside its own gap's span and be visible. The
        // caption widget itself and any fields beyond the gap count are skipped.
        const auto check = [&] {
            for (int page = 0; page < 4; ++page) {
                // The sub-page is chosen before the options page is made current, so processEvents
                // lays out the page that is checked.
                window->optionsPage->subPages->setCurrentIndex(page);
                window->pages->setCurrentIndex(1);
                QApplication::processEvents();
                for (CaptionLine *line : window->optionsPage->findChildren<CaptionLine *>()) {
                    if (!line->isVisible())
                        continue;
                    const QString caption = line->caption()->property("text").toString();
                    const auto gaps = TipOptions::captionGaps(caption);
                    const auto fields = line->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
                    int gap = 0;
                    for (QWidget *field : fields) {
                        if (field == line->caption() || gap >= gaps.size())
                            continue;
                        // The right edge of the span is exclusive: the field's last pixel must lie
                        // left of it.
                        const auto [left, right] = line->gapSpan(gap++);
                        QVERIFY2(field->x() >= left && field->geometry().right() < right,
                                 qPrintable(caption));
                        QVERIFY2(field->isVisible(), qPrintable(caption));
                    }
                    QCOMPARE(gap, gaps.size());
                }
            }
        };
        check();
        // Scaling the window keeps the sentence together.
        window->resize(window->width(), window->height() * 2);
        QApplication::processEvents();
        check();
    }

    // Each row moves one limit by several arrow steps, or key steps for "by keyboard", and gives
    // the partner's expected end value. In "LastDrawMax down past min", max 3 and min 2 become max
    // 2 with min still 2, then max 1, which pulls min to 1. In "by keyboard", max 5 and min 5 go
    // down twice to 3, and min follows to 3, so key steps couple these limits too.
    void lastDrawLimitsMeet_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("movedStart");
        QTest::addColumn<int>("otherStart");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("otherEnd");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("LastDrawMax down past min")
            << u"UpDown4"_s << u"UpDown21"_s << 3 << 2 << false << 2 << 1 << false;
        QTest::newRow("LastDrawMax down to min")
            << u"UpDown4"_s << u"UpDown21"_s << 3 << 2 << false << 1 << 2 << false;
        QTest::newRow("PenultimateMax down")
            << u"UpDown5"_s << u"UpDown22"_s << 4 << 4 << false << 3 << 1 << false;
        QTest::newRow("AntepenultimateMax down")
            << u"UpDown11"_s << u"UpDown23"_s << 2 << 2 << false << 1 << 1 << false;
        QTest::newRow("LastDrawMin up") << u"UpDown21"_s << u"UpDown4"_s << 0 << 0 << true << 3 << 3 << false;
        QTest::newRow("PenultimateMin up past max")
            << u"UpDown22"_s << u"UpDown5"_s << 0 << 1 << true << 2 << 2 << false;
        QTest::newRow("AntepenultimateMin up")
            << u"UpDown23"_s << u"UpDown11"_s << 0 << 2 << true << 4 << 4 << false;
        QTest::newRow("by keyboard") << u"UpDown4"_s << u"UpDown21"_s << 5 << 5 << false << 2 << 3 << true;
    }
    void lastDrawLimitsMeet()
    {
        QFETCH(QString, moved);
        QFETCH(QString, other);
        QFETCH(int, movedStart);
        QFETCH(int, otherStart);
        QFETCH(bool, up);
        QFETCH(int, steps);
        QFETCH(int, otherEnd);
        QFETCH(bool, keyboard);
        auto window = startWindow();
        auto *movedField = control<QSpinBox>(*window, moved);
        auto *otherField = control<QSpinBox>(*window, other);
        // Set as the program would: no rule runs.
        TipOptionsModel &options = window->session().preferences().options();
        // Finds the option behind a control name through the options table. An unknown name falls
        // back to NumbersPerTip.
        const auto optionOf = [](const QString &name) {
            for (int i = 0; i < kTipOptionCount; ++i) {
                if (TipOptions::all()[i].controlName() == name)
                    return TipOptions::all()[i].option;
            }
            return O::NumbersPerTip;
        };
        options.setValue(optionOf(moved), movedStart);
        options.setValue(optionOf(other), otherStart);
        // Shows that a value set on the model reaches the control before any step is taken.
        QCOMPARE(otherField->value(), otherStart);
        // All six last-draw fields are reached through the LastDrawMax page.
        showPageOf(*window, O::LastDrawMax);
        movedField->setFocus();
        for (int i = 0; i < steps; ++i) {
            if (keyboard)
                QTest::keyClick(movedField, up ? Qt::Key_Up : Qt::Key_Down);
            else
                QTest::mouseClick(movedField, Qt::LeftButton, {}, arrow(movedField, up));
        }
        // The moved field must change by exactly one per step. A clamp would show up here.
        QCOMPARE(movedField->value(), movedStart + (up ? steps : -steps));
        QCOMPARE(otherField->value(), otherEnd);
        QCOMPARE(options.value(optionOf(other)), otherEnd);
    }

    void typedValuesStartNoRule()
    {
        // Only the arrows couple the fields: the in-between text "1" of a typed "10" must not pull
        // the minimum down, nor a typed minimum push the maximum up.
        auto window = startWindow();
        TipOptionsModel &options = window->session().preferences().options();
        options.setValue(O::LastDrawMax, 3);
        options.setValue(O::LastDrawMin, 2);
        showPageOf(*window, O::LastDrawMax);
        auto *maxEdit = spin(*window, "UpDown4")->findChild<QLineEdit *>(u"Edit40"_s);
        maxEdit->setFocus();
        maxEdit->selectAll();
        QTest::keyClicks(maxEdit, u"10"_s);
        QCOMPARE(options.value(O::LastDrawMax), 10);
        // Typing "10" passes through "1" on the way. A rule that fired there would have pulled the
        // minimum of 2 down to 1.
        QCOMPARE(options.value(O::LastDrawMin), 2);

        auto *minEdit = spin(*window, "UpDown22")->findChild<QLineEdit *>(u"Edit8"_s);
        minEdit->setFocus();
        minEdit->selectAll();
        QTest::keyClicks(minEdit, u"9"_s);
        // Penultimate max keeps its default of 1 even though the typed minimum of 9 is above it.
        QCOMPARE(options.value(O::PenultimateMin), 9);
        QCOMPARE(options.value(O::PenultimateMax), 1);
    }

    void releaseOffTheArrowsStillCounts()
    {
        // The arrows hold the mouse while the button is down: a release beside them is theirs.
        auto window = startWindow();
        showPageOf(*window, O::MinEven);
        QSpinBox *minEven = spin(*window, "UpDown16");
        QTest::mousePress(minEven, Qt::LeftButton, {}, arrow(minEven, true));
        QTest::mouseRelease(minEven, Qt::LeftButton, {}, QPoint(4, minEven->height() / 2));
        // The press steps MinEven from 2 to 3. The release beside the arrows still applies the
        // release rule: 6 - MinOdd's 2 = 4.
        QCOMPARE(minEven->value(), 3);
        QCOMPARE(minEven->maximum(), 4);

        // A press in the text released over the arrows is no release of the arrows.
        QSpinBox *minOdd = spin(*window, "UpDown17");
        QTest::mousePress(minOdd, Qt::LeftButton, {}, QPoint(4, minOdd->height() / 2));
        QTest::mouseRelease(minOdd, Qt::LeftButton, {}, arrow(minOdd, true));
        // MinOdd keeps its first-start maximum of 6, since the press began in the text.
        QCOMPARE(minOdd->maximum(), 6);
    }

    // Values the program sets are stored as given, even a minimum of 3 above a maximum of 0. They
    // also move no bound: MinEven at 6 keeps its own maximum of 6, and MinOverlap keeps its
    // maximum of 9.
    void valuesSetByTheProgramStartNoRule()
    {
        auto window = startWindow();
        TipOptionsModel &options = window->session().preferences().options();
        options.setValue(O::LastDrawMin, 3);
        options.setValue(O::LastDrawMax, 0);
        options.setValue(O::MinEven, 6);
        QCOMPARE(options.value(O::LastDrawMin), 3);
        QCOMPARE(spin(*window, "UpDown21")->value(), 3);
        QCOMPARE(spin(*window, "UpDown16")->maximum(), 6);
        QCOMPARE(spin(*window, "UpDown1")->maximum(), 9);
    }

    void overlapBoundsFollowTheMouse()
    {
        auto window = startWindow();
        showPageOf(*window, O::MaxOverlap);
        QSpinBox *maxOverlap = spin(*window, "UpDown3");
        QSpinBox *minOverlap = spin(*window, "UpDown1");

        // Down on MaxOverlap's arrows: MinOverlap may not rise above it.
        QTest::mouseClick(maxOverlap, Qt::LeftButton, {}, arrow(maxOverlap, false));
        // One down click takes MaxOverlap from its default of 4 to 3, and MinOverlap's maximum
        // follows to 3.
        QCOMPARE(maxOverlap->value(), 3);
        QCOMPARE(minOverlap->maximum(), 3);
        // Five up clicks from MinOverlap's default of 1 stop at the cap of 3.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(minOverlap, Qt::LeftButton, {}, arrow(minOverlap, true));
        QCOMPARE(minOverlap->value(), 3);

        // Up on MinOverlap's arrows: MaxOverlap may not fall below it.
        QCOMPARE(maxOverlap->minimum(), 3);
        // The earlier releases on MinOverlap's arrows raised MaxOverlap's minimum to 3, so
        // stepping down from 3 is refused. The model keeps 3 as well.
        QTest::mouseClick(maxOverlap, Qt::LeftButton, {}, arrow(maxOverlap, false));
        QCOMPARE(maxOverlap->value(), 3);
        QCOMPARE(window->session().preferences().options().value(O::MaxOverlap), 3);

        // The keyboard moves no bound.
        QTest::mouseClick(minOverlap, Qt::LeftButton, {}, arrow(minOverlap, false));
        // A mouse step down to 2 lowers MaxOverlap's minimum to 2. The following key step down to
        // 1 leaves it at 2.
        QCOMPARE(maxOverlap->minimum(), 2);
        minOverlap->setFocus();
        QTest::keyClick(minOverlap, Qt::Key_Down);
        QCOMPARE(minOverlap->value(), 1);
        QCOMPARE(maxOverlap->minimum(), 2);
    }

    void evenAndOddStayAtSixTogether()
    {
        auto window = startWindow();
        showPageOf(*window, O::MinEven);
        QSpinBox *minEven = spin(*window, "UpDown16");
        QSpinBox *minOdd = spin(*window, "UpDown17");

        // With MinOdd 2, releasing the mouse on MinEven limits MinEven to 4.
        QTest::mouseClick(minEven, Qt::LeftButton, {}, arrow(minEven, true));
        QCOMPARE(minEven->maximum(), 4);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(minEven, Qt::LeftButton, {}, arrow(minEven, true));
        QCOMPARE(minEven->value(), 4);

        // Going down on MinOdd's arrows limits MinEven by the new MinOdd; going up limits MinOdd.
        QTest::mouseClick(minOdd, Qt::LeftButton, {}, arrow(minOdd, true));
        // MinOdd goes from 2 to 3. MinEven's maximum drops to 6 - 3 = 3 and its value of 4 is
        // clamped to 3. MinOdd's own maximum becomes 6 - MinEven's 3 = 3. The clamped value also
        // reaches the model.
        QCOMPARE(minOdd->value(), 3);
        QCOMPARE(minEven->maximum(), 3);
        QCOMPARE(minEven->value(), 3);
        QCOMPARE(minOdd->maximum(), 3);
        QCOMPARE(window->session().preferences().options().value(O::MinEven), 3);
    }

    // The same text rule as in the coupling tests, entered through the line edit by typing,
    // pasting or deleting. Each row checks both the text shown afterwards and the value stored in
    // the model.
    void totalTipsTextRule_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::newRow("typing 0") << u"0"_s << false << u"120"_s << 120;
        QTest::newRow("pasting 007") << u"007"_s << true << u"7"_s << 7;
        QTest::newRow("deleting the text") << QString() << false << u"120"_s << 120;
        QTest::newRow("typing 50") << u"50"_s << false << u"50"_s << 50;
        QTest::newRow("pasting 121") << u"121"_s << true << u"120"_s << 120;
        QTest::newRow("pasting letters") << u"abc"_s << true << u"120"_s << 120;
    }
    void totalTipsTextRule()
    {
        QFETCH(QString, input);
        QFETCH(bool, pasted);
        QFETCH(QString, shown);
        QFETCH(int, value);
        auto window = startWindow();
        showPageOf(*window, O::TotalTips);
        auto *edit = window->tipsPage->totalTips->findChild<QLineEdit *>(u"Edit1"_s);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        // An empty input is made by deleting the selected text with Backspace, which must fall
        // back to 120.
        if (input.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (pasted) {
            // Pasting puts the whole text in at once through the clipboard, so the rule sees "007"
            // or "121" as one input and not digit by digit.
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(edit, input);
        }
        QCOMPARE(edit->text(), shown);
        QCOMPARE(window->session().preferences().options().totalTips(), value);
    }

    void crossSumMaxShowsThousands()
    {
        auto window = startWindow();
        showPageOf(*window, O::CrossSumMax);
        QSpinBox *field = spin(*window, "UpDown15");
        auto *edit = field->findChild<QLineEdit *>(u"Edit38"_s);
        // The window's English groups thousands with a comma, as the rest of its numbers.
        QCOMPARE(edit->text(), u"1,200"_s);
        // One up step from 1200 shows 1,201, still grouped.
        QTest::mouseClick(field, Qt::LeftButton, {}, arrow(field, true));
        QCOMPARE(edit->text(), u"1,201"_s);
        edit->setFocus();
        edit->selectAll();
        // Typed text may include the group separator, and 900 is accepted because it lies within
        // the field's range of 750 to 1400.
        QTest::keyClicks(edit, u"1,350"_s);
        QCOMPARE(window->session().preferences().options().value(O::CrossSumMax), 1350);
        edit->selectAll();
        QTest::keyClicks(edit, u"900"_s);
        QCOMPARE(window->session().preferences().options().value(O::CrossSumMax), 900);
    }

    void settingsSurviveTheWindow()
    {
        // Writes a settings file before any window starts, so the first window reads these values
        // instead of the defaults.
        SettingsStore store;
        store.setValue(u"UpDown18"_s, qint32(6));
        store.setValue(u"Chekcbox9"_s, qint32(0));
        store.setValue(u"ComboBox3"_s, qint32(0));
        // MaxOverlap 2 is stored below MinOverlap 5, and the window shows 5, the value the
        // start-up rule raises it to.
        store.setValue(u"UpDown3"_s, qint32(2));
        store.setValue(u"UpDown1"_s, qint32(5));
        store.setValue(u"Radio1"_s, qint32(0));
        store.setValue(u"System"_s, qint32(2));
        store.setValue(u"ProxyHostEdit"_s, u"proxy.example"_s);
        store.setValue(u"URLEdit"_s, u"https://stored.example/"_s);
        QVERIFY(store.write(settingsFile()));
        {
            auto window = startWindow();
            QCOMPARE(window->tipsPage->numbersPerTip->value(), 6);
            QVERIFY(!control<QCheckBox>(*window, u"CheckBox9"_s)->isChecked());
            // The stored index 0 shows as the text "1".
            QCOMPARE(control<QComboBox>(*window, u"ComboBox3"_s)->currentText(), u"1"_s);
            QCOMPARE(spin(*window, "UpDown3")->value(), 5);
            QVERIFY(window->tipsPage->atlanticButton->isChecked());
            QCOMPARE(window->tipsPage->stakeChoice->currentIndex(), 2);
            QCOMPARE(window->internetPage->ProxyHostEdit->text(), u"proxy.example"_s);
            QCOMPARE(window->session().preferences().urlEdit(), u"https://stored.example/"_s);
            // These values load without any message about the settings file.
            QCOMPARE(settingsMessages().size(), 0);

            showPageOf(*window, O::HistoryCheck);
            auto *recent = control<QCheckBox>(*window, u"CheckBox17"_s);
            // Turns the recent-draws check off and steps Total Tips from 5 to 6. The window is
            // closed at the end of this scope, and the new window below must see these changes.
            QTest::mouseClick(recent, Qt::LeftButton, {}, QPoint(8, recent->height() / 2));
            showPageOf(*window, O::TotalTips);
            QTest::mouseClick(window->tipsPage->totalTips, Qt::LeftButton, {},
                              arrow(window->tipsPage->totalTips, true));
            window->tipsPage->stakeChoice->setCurrentIndex(3);
            window->close();
        }
        auto window = startWindow();
        QVERIFY(!control<QCheckBox>(*window, u"CheckBox17"_s)->isChecked());
        QCOMPARE(window->tipsPage->totalTips->value(), 6);
        QCOMPARE(window->tipsPage->numbersPerTip->value(), 6);
        QCOMPARE(window->tipsPage->stakeChoice->currentIndex(), 3);
        // The same-day field again comes from the fixed clock, not from a stored value.
        QCOMPARE(window->optionsPage->sameDayField->date(), kNow.date().addDays(1));
    }

    void damagedStoreStillStarts()
    {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // UpDown18 holds a well-formed dword value. UpDown9 holds text instead of a number, and
        // the UpDown8 line ends early.
        file.write("\"UpDown18\"=dword:00000006\r\n\"UpDown9\"=\"twelve\"\r\n\"UpDown8\"=dword:0000");
        file.close();
        auto window = startWindow();
        const QStringList messages = settingsMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(u"\"UpDown9\""_s));
        QVERIFY(messages.first().contains(u"line 3"_s));
        // The readable value of 6 is still applied, while Total Tips and Tips per ticket keep
        // their defaults of 5.
        QCOMPARE(window->tipsPage->numbersPerTip->value(), 6);
        QCOMPARE(window->tipsPage->totalTips->value(), 5);
        QCOMPARE(window->tipsPage->tipsPerTicket->value(), 5);
    }
};

// Needs a full QApplication, since the tests create, show and click real widgets.
QTEST_MAIN(TestOptionPages)
#include "tst_option_pages.moc"
