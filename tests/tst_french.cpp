// The window in Canadian French: the catalogue is complete and sound, every text the window shows
// comes from it, nothing clips at the design size, and the language choice survives a restart.
#include "DrawFixtures.h"
#include "WindowFixture.h"
#include "app/LanguageChoice.h"
#include "app/Session.h"
#include "app/SessionSettings.h"
#include "app/gui/ChartPage.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/ImportPreviewDialog.h"
#include "app/gui/InternetOptionsPage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "app/gui/OptionsPage.h"
#include "app/gui/Translations.h"
#include "app/gui/VerticalBanner.h"
#include "backtest/BacktestSummary.h"
#include "backtest/RandomVerdict.h"
#include "backtest/gui/BacktestResultView.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "draws/DrawFile.h"
#include "draws/DrawImport.h"
#include "tips/Evaluation.h"
#include "tips/Odds.h"
#include "tips/gui/NumberSelectionDialog.h"
#include "tips/gui/OddsDialog.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAccessible>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// One message of the catalogue.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<Message> readCatalogue(QString *error)
{
    QFile file(QStringLiteral(LUCENTA_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s) {
            context = xml.readElementText();
        } else if (xml.name() == u"message"_s) {
            current = Message{context, {}, {}, false};
        } else if (xml.name() == u"source"_s) {
            current.source = xml.readElementText();
        } else if (xml.name() == u"translation"_s) {
            const QString type = xml.attributes().value(u"type"_s).toString();
            current.unfinished = !type.isEmpty();
            current.translation = xml.readElementText();
            messages << current;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

/// The placeholders %1 .. %9 (and %L1 ..) of a text, sorted.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression mark(u"%L?([1-9])"_s);
    QStringList found;
    for (const auto &m : mark.globalMatch(text))
        found << m.captured(1);
    found.sort();
    return found;
}

/// The runs of three or more blanks that hold the value fields of an option caption.
int gapCount(const QString &caption)
{
    static const QRegularExpression gap(u" {3,}"_s);
    return int(caption.count(gap));
}

/// A text with placeholders as a pattern of whole texts: "%1 x" matches "3 x".
QRegularExpression wholePattern(const QString &text)
{
    QString pattern = QRegularExpression::escape(text);
    // escape() has turned each "%1" into "\\%1".
    static const QRegularExpression mark(u"\\\\%L?[1-9]"_s);
    pattern.replace(mark, u"(.*)"_s);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

/// The English texts the French catalogue replaces: a text the window shows that is one of them
/// (or has the shape of one with placeholders) and not its translation was never translated.
class EnglishTexts
{
public:
    explicit EnglishTexts(const QList<Message> &messages)
    {
        for (const Message &m : messages) {
            if (m.translation == m.source || m.translation.isEmpty())
                continue;
            static const QRegularExpression marksAndBlanks(u"%L?[1-9]|\\s"_s);
            if (placeholders(m.source).isEmpty())
                m_exact.insert(m.source, m.translation);
            else if (QString(m.source).remove(marksAndBlanks).size() < 3)
                continue; // "%1" (an amount) or "%1th" has the shape of too many texts
            else
                m_patterns.append({wholePattern(m.source), wholePattern(m.translation), m.source});
        }
    }

    /// The English source that `shown` is, or an empty text.
    QString englishSourceOf(const QString &shown) const
    {
        if (m_exact.contains(shown))
            return shown;
        for (const Pattern &p : m_patterns) {
            if (p.english.match(shown).hasMatch() && !p.french.match(shown).hasMatch())
                return p.source;
        }
        return {};
    }

private:
    struct Pattern
    {
        QRegularExpression english;
        QRegularExpression french;
        QString source;
    };
    QHash<QString, QString> m_exact;
    QList<Pattern> m_patterns;
};

/// Every text a widget and its children show: captions, titles, tool tips, hints, combo items,
/// table headers, chart titles, axis titles and series names.
void addTextsOf(QWidget *w, QStringList &texts);
void collectTexts(QWidget *root, QStringList &texts)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets)
        addTextsOf(w, texts);
}

/// The texts of `w` alone (see collectTexts()).
void addTextsOf(QWidget *w, QStringList &texts)
{
    const auto add = [&texts](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << text;
    };
    {
        add(w->toolTip());
        add(w->accessibleName());
        add(w->accessibleDescription());
        add(w->property("lucentaHint").toString());
        if (w->isWindow())
            add(w->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text());
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
            add(edit->toPlainText());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
            add(combo->placeholderText());
        }
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(list->item(i)->text());
        }
        if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int i = 0; i < table->columnCount(); ++i) {
                if (table->horizontalHeaderItem(i))
                    add(table->horizontalHeaderItem(i)->text());
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    if (table->item(r, c))
                        add(table->item(r, c)->text());
                }
            }
        }
        if (auto *view = qobject_cast<QChartView *>(w)) {
            QChart *chart = view->chart();
            add(chart->title());
            for (QAbstractAxis *axis : chart->axes())
                add(axis->titleText());
            for (QAbstractSeries *series : chart->series()) {
                add(series->name());
                if (auto *bars = qobject_cast<QBarSeries *>(series)) {
                    for (QBarSet *set : bars->barSets())
                        add(set->label());
                }
            }
        }
    }
}

/// Widgets of `window` whose text does not fit them, or which reach past the window's edge.
QStringList clippedWidgets(QWidget *window)
{
    QStringList clipped;
    const QRect area = window->rect();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->size().isEmpty())
            continue;
        QString text;
        bool fits = true;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText || text.startsWith(u'<'))
                continue;
            if (label->wordWrap())
                fits = label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height();
            else
                fits =
                    label->fontMetrics().horizontalAdvance(text.trimmed()) <= label->contentsRect().width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            const int textWidth = button->fontMetrics().horizontalAdvance(text);
            const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
                fits = button->sizeHint().width() <= button->width();
            else
                fits = textWidth + iconWidth + 2 * frame <= button->width();
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            text = group->title();
            fits = group->fontMetrics().horizontalAdvance(text) < group->width();
        } else {
            continue;
        }
        const QRect placed(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!fits || !area.contains(placed))
            clipped << u"%1 \"%2\" (%3 wide)"_s.arg(w->objectName(), text).arg(w->width());
    }
    return clipped;
}
} // namespace

class TestFrench : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    QStringList m_messages;
    QList<Message> m_catalogue;

    /// The window on the real draws at the design size, with two tips in its list.
    std::unique_ptr<MainWindow> startWindow()
    {
        QFile tips(m_folder->file(u"tipps.txt"_s));
        if (tips.open(QIODevice::WriteOnly))
            tips.write("03,15,22,41,57,60,61,64,66,69\r\n04,11,17,23,29,38,45,52,60,68\r\n");
        tips.close();
        return showWindowOnRealDraws(*m_folder);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        m_catalogue = readCatalogue(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_catalogue.size() > 200);
    }
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_messages.clear();
        Dialogs::setResponder({[this](const QString &text) { m_messages << text; },
                               [this](const QString &title, const QString &) -> std::optional<QString> {
                                   m_messages << title;
                                   return std::nullopt;
                               },
                               [this](const QString &text) {
                                   m_messages << text;
                                   return false;
                               }});
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        Translations::install(LanguageChoice::English);
        Dialogs::setResponder({});
        Clock::reset();
    }

    /// Every message is translated, keeps the placeholders of its source, and an option caption
    /// keeps the gaps its value fields sit in.
    void catalogueIsCompleteAndSound()
    {
        QStringList problems;
        for (const Message &m : std::as_const(m_catalogue)) {
            const QString where = u"%1 / \"%2\""_s.arg(m.context, m.source);
            if (m.unfinished || m.translation.isEmpty())
                problems << where + u": unfinished"_s;
            if (placeholders(m.source) != placeholders(m.translation))
                problems << where + u": placeholders differ"_s;
            if ((m.context == u"TipOption"_s || m.context == u"OptionLine"_s) &&
                gapCount(m.source) != gapCount(m.translation))
                problems << where + u": %1 gaps, translated %2"_s.arg(gapCount(m.source))
                                        .arg(gapCount(m.translation));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The compiled catalogue is part of the program.
        QVERIFY(QFile::exists(Translations::cataloguePath(u"fr_CA"_s)));
    }

    void catalogueFollowsTheChoice_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("system, Quebec") << 0 << u"fr_CA"_s << u"fr_CA"_s;
        QTest::newRow("system, France") << 0 << u"fr_FR"_s << u"fr_CA"_s;
        QTest::newRow("system, English Canada") << 0 << u"en_CA"_s << QString();
        QTest::newRow("system, German") << 0 << u"de_DE"_s << QString();
        QTest::newRow("English on a French system") << 1 << u"fr_CA"_s << QString();
        QTest::newRow("French on an English system") << 2 << u"en_US"_s << u"fr_CA"_s;
        QTest::newRow("unknown value is the system's") << 7 << u"fr_BE"_s << u"fr_CA"_s;
    }
    void catalogueFollowsTheChoice()
    {
        QFETCH(int, stored);
        QFETCH(QString, system);
        QFETCH(QString, catalogue);
        QCOMPARE(Languages::catalogue(Languages::fromStored(stored), QLocale(system)), catalogue);
    }

    /// The choice made on "Internet-Options" is stored at close and read back before the next
    /// start builds the window, which then speaks it.
    void languageChoiceSurvivesARestart_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("firstTab");
        QTest::newRow("Français") << 2 << u"Grilles Keno"_s;
        QTest::newRow("English") << 1 << u"Keno-Tips"_s;
        QTest::newRow("System (C locale)") << 0 << u"Keno-Tips"_s;
    }
    void languageChoiceSurvivesARestart()
    {
        QFETCH(int, index);
        QFETCH(QString, firstTab);
        const QString settings = m_folder->file(u"Orvanto.conf"_s);
        {
            auto window = startWindow();
            QCOMPARE(Languages::stored(settings), LanguageChoice::System);
            QComboBox *choice = window->internetPage->languageChoice;
            // From another choice, so that every row is a change the window announces.
            const int other = index == 2 ? 1 : 2;
            choice->setCurrentIndex(other);
            Q_EMIT choice->activated(other);
            m_messages.clear();
            choice->setCurrentIndex(index);
            Q_EMIT choice->activated(index);
            QCOMPARE(m_messages.size(), 1);
            QVERIFY(m_messages.first().contains(u"next start"_s));
            QVERIFY(m_messages.first().contains(u"prochain d\u00e9marrage"_s));
            QCOMPARE(window->pages->tabText(0), u"Keno-Tips"_s); // not before the restart
            window->close();
        }
        const LanguageChoice stored = Languages::stored(settings);
        QCOMPARE(static_cast<int>(stored), index);
        Translations::install(stored, QLocale::c());
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        QCOMPARE(window->pages->tabText(0), firstTab);
        QCOMPARE(window->internetPage->languageChoice->currentIndex(), index);
    }

    /// Every text the window shows on its pages, its charts after each statistic, its messages and
    /// questions (the evaluation, editing without a chosen tip, the lucky number, deleting a draw,
    /// answered No), the number selection window and the odds.
    QStringList shownTexts(MainWindow &window)
    {
        m_messages.clear();
        QStringList texts;
        collectTexts(&window, texts);
        for (QToolButton *button : {window.chartPage->numbersButton, window.chartPage->crossSumButton,
                                    window.chartPage->pairsButton, window.chartPage->triplesButton,
                                    window.chartPage->quadsButton, window.chartPage->overdueButton}) {
            button->click();
            QApplication::processEvents();
            collectTexts(window.chartPage, texts);
        }
        window.tipsPage->evaluateButton->click();
        window.tipsPage->tipList->setCurrentRow(-1);
        window.tipsPage->editTipButton->click();
        window.tipsPage->luckyNumberButton->click();
        window.databasePage->deleteButton->click();
        QApplication::processEvents();
        if (m_messages.size() < 4)
            qWarning("only %d messages", int(m_messages.size()));
        texts << m_messages;
        collectTexts(window.numberDialog(), texts);
        window.openOdds();
        if (window.oddsDialog())
            collectTexts(window.oddsDialog(), texts);
        // The import preview of a table with a new draw, a draw stored with other numbers, a line
        // with too few numbers and a Midday draw of a day that has both.
        const auto stored = DrawFile::read(realOntarioFile());
        if (stored) {
            const ImportReport report =
                DrawImport::merge(stored->records,
                                  "Date,Draw,Numbers\n"
                                  "29/03/2023,Evening,1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"
                                  "28/03/2023,Evening,1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"
                                  "27/03/2023,Evening,1 2 3\n",
                                  Lottery::Ontario, DateOrder::DayMonth);
            ImportPreviewDialog preview(report, Lottery::Ontario, u"\"draws.csv\""_s, &window);
            collectTexts(&preview, texts);
        }
        // The backtest's view (its report stays as written, so none here), with a verdict.
        {
            HitSums sums{};
            sums[0] = 400;
            sums[2] = 300;
            sums[5] = 12;
            BacktestResultView view;
            view.setSummary(BacktestSummary::make({}, sums, 10, Lottery::Ontario, 1));
            RandomVerdict verdict;
            verdict.sets = 20;
            verdict.winnings = {12, 5, 0, 15, 25, 0.8, 0.3};
            verdict.hits = {900, 10, 0, 10, 50, 0.5, 0.5};
            verdict.randomWinnings = {0, 5, 10, 20, 40, 0, 5, 10, 20, 40, 0, 5, 10, 20, 40, 0, 5, 10, 20, 40};
            verdict.randomHits = std::vector<qint64>(20, 900);
            view.setVerdict(verdict);
            collectTexts(&view, texts);
        }
        QStringList lines;
        for (const QString &text : std::as_const(texts))
            lines << text << text.split(u'\n');
        lines.removeDuplicates();
        return lines;
    }

    /// In French, no page, dialog, chart or message shows an English text of the catalogue, nor a
    /// text with words that the English window shows alike and the catalogue does not know (a
    /// text that never went through it).
    void everyShownTextIsFrench()
    {
        Translations::install(LanguageChoice::English);
        const QStringList englishTexts = shownTexts(*startWindow());
        m_folder = std::make_unique<ProgramFolder>();
        QCOMPARE(Translations::install(LanguageChoice::French), u"fr_CA"_s);
        const QStringList texts = shownTexts(*startWindow());
        QVERIFY2(m_messages.size() >= 4, qPrintable(m_messages.join(u" | "_s)));

        const EnglishTexts english(m_catalogue);
        QSet<QString> translations;
        for (const Message &m : std::as_const(m_catalogue))
            translations.insert(m.translation);
        // Names that are the same in both languages.
        const QSet<QString> sameInBoth{u"English"_s, u"Fran\u00e7ais"_s, u"Quandors Lucenta Canada"_s};
        static const QRegularExpression tags(u"<[^>]*>"_s);
        static const QRegularExpression word(u"[A-Za-z\u00c0-\u00ff]{2,}"_s);
        QStringList untranslated;
        for (const QString &text : texts) {
            if (const QString source = english.englishSourceOf(text); !source.isEmpty())
                untranslated << u"\"%1\" (English: \"%2\")"_s.arg(text, source);
            else if (englishTexts.contains(text) && QString(text).remove(tags).contains(word) &&
                     !translations.contains(text) && !sameInBoth.contains(text) &&
                     !text.startsWith(u"w w w"_s) && !text.startsWith(u"L u c"_s))
                untranslated << u"\"%1\" (not in the catalogue)"_s.arg(text);
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
        QVERIFY(texts.contains(u"Grilles Keno"_s));
        QVERIFY(texts.contains(u"Keno Atlantique"_s));
        QVERIFY(texts.contains(u"Keno quotidien"_s));
    }

    /// Amounts and numbers on screen: the program's own forms in English, a blank between
    /// thousands, a decimal comma and "$" after the amount in French. Files keep the English forms.
    void shownAmounts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("evaluation"); // the line of 10 hits for a stake of 1
        QTest::addColumn<QString>("oneIn");      // the odds of 10 hits of 10 numbers, Ontario
        QTest::addColumn<QString>("winnings");   // pattern of the backtest view's winnings line
        const QString group = u"[ \u00a0\u202f]"_s;
        QTest::newRow("English")
            << static_cast<int>(LanguageChoice::English) << u"^1 x 10er \\t\\d{6,}$"_s
            << u"^1 in 2,147,181$"_s
            << u"^Ontario Daily Keno, stake 1: won \\d{1,3}(,\\d{3})* of 1,000 staked; random tips \\d{1,3}(,\\d{3})*\\.\\d\\d$"_s;
        QTest::newRow("French") << static_cast<int>(LanguageChoice::French)
                                << u"^1 x 10 bons \\t\\d{1,3}(%1\\d{3})+ \\$$"_s.arg(group)
                                << u"^1 sur 2"_s + group + u"147"_s + group + u"181$"_s
                                << u"^Keno quotidien, mise de 1 \\$ : gagn\u00e9 \\d+("_s + group +
                                       u"\\d{3})* \\$ sur 1"_s + group +
                                       u"000 \\$ mis\u00e9s; grilles au hasard \\d+,\\d\\d \\$$"_s;
    }
    void shownAmounts()
    {
        QFETCH(int, language);
        QFETCH(QString, evaluation);
        QFETCH(QString, oneIn);
        QFETCH(QString, winnings);
        Translations::install(Languages::fromStored(language));
        const QStringList lines = Evaluation::message({u"10"_s}, Lottery::Ontario, 10, 1).split(u'\n');
        QVERIFY2(lines.size() > 1 && QRegularExpression(evaluation).match(lines[1]).hasMatch(),
                 qPrintable(lines.join(u" | "_s)));
        const auto odds = Odds::pickOdds(Lottery::Ontario, 10);
        const QString shownOdds = Odds::oneIn(odds.hits.back().probability);
        QVERIFY2(QRegularExpression(oneIn).match(shownOdds).hasMatch(), qPrintable(shownOdds));
        HitSums sums{};
        sums[0] = 900;
        sums[4] = 100;
        const QString line =
            BacktestResultView::winningsText(BacktestSummary::make({}, sums, 10, Lottery::Ontario, 1));
        QVERIFY2(QRegularExpression(winnings).match(line).hasMatch(), qPrintable(line));
        // The p-value and the number of random sets in the same language as the amounts.
        RandomVerdict verdict;
        verdict.sets = 1000;
        verdict.winnings.pValue = 0.72;
        verdict.winnings.lowerPValue = 0.3;
        verdict.winnings.percentile = 30;
        const QString verdictLine = BacktestResultView::verdictText(verdict);
        const bool french = language == static_cast<int>(LanguageChoice::French);
        QVERIFY2(verdictLine.contains(french ? u"0,72"_s : u"0.72"_s), qPrintable(verdictLine));
        QVERIFY2(
            QRegularExpression(french ? u"1[ \u00a0\u202f]000"_s : u"1,000"_s).match(verdictLine).hasMatch(),
            qPrintable(verdictLine));
    }

    /// Counts past a thousand in the import preview and on the backtest chart's count axis carry the
    /// group separator of the window's language: "1,500" and "20,000", "1 500" and "20 000".
    void shownCountsOfImportAndChart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("group"); // the separator of thousands, as a pattern
        QTest::newRow("English") << static_cast<int>(LanguageChoice::English) << u","_s;
        QTest::newRow("French") << static_cast<int>(LanguageChoice::French) << u"[\u00a0\u202f ]"_s;
    }
    void shownCountsOfImportAndChart()
    {
        QFETCH(int, language);
        QFETCH(QString, group);
        Translations::install(Languages::fromStored(language));
        const auto thousands = [&](const QString &digits) {
            // "1500" as a pattern of "1,500" or "1 500", with no digit glued on either side.
            return QRegularExpression(u"(?<![\\d,.])"_s + digits.left(digits.size() - 3) + group +
                                      digits.right(3) + u"(?![\\d])"_s);
        };

        ImportReport report;
        report.added = 3500;
        report.skipped = 1200;
        for (int i = 0; i < report.added; ++i) {
            DrawRecord record;
            record.date = toOleDate(QDate(2000, 1, 1).addDays(i));
            for (quint8 n = 1; n <= 20; ++n)
                record.numbers[n - 1] = n;
            report.addedDraws.emplace_back(record, i + 1);
        }
        ImportPreviewDialog preview(report, Lottery::Ontario, u"\"draws.csv\""_s);
        const QString summary = preview.summary->text();
        QVERIFY2(thousands(u"3500"_s).match(summary).hasMatch(), qPrintable(summary));
        QVERIFY2(thousands(u"1200"_s).match(summary).hasMatch(), qPrintable(summary));
        const QString details = preview.details->toPlainText();
        QVERIFY2(thousands(u"3500"_s).match(details.section(u'\n', 0, 0)).hasMatch(),
                 qPrintable(details.left(80)));
        // The listed draws name their line as an editor does; the rest are counted.
        QVERIFY2(QRegularExpression(u"\\(\\w+ 1234\\)"_s).match(details).hasMatch(), "no line 1234");
        QVERIFY2(thousands(u"1500"_s).match(details.section(u'\n', -1)).hasMatch(),
                 qPrintable(details.section(u'\n', -1)));

        HitSums sums{};
        sums[0] = 20000;
        sums[2] = 3000;
        BacktestResultView view;
        view.setSummary(BacktestSummary::make({}, sums, 10, Lottery::Ontario, 1));
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();
        QStringList labels;
        for (QGraphicsItem *item : view.chartView()->scene()->items()) {
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
                labels << text->toPlainText();
        }
        const QRegularExpression tick = thousands(u"20000"_s);
        QVERIFY2(std::any_of(labels.cbegin(), labels.cend(),
                             [&](const QString &label) { return tick.match(label).hasMatch(); }),
                 qPrintable(labels.join(u" | "_s)));
    }

    /// French runs longer than English: at the design size every caption still fits its control
    /// and every control lies inside the window, on every page and sub-page.
    void nothingClipsAtTheDesignSize_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << static_cast<int>(LanguageChoice::English);
        QTest::newRow("French") << static_cast<int>(LanguageChoice::French);
    }
    void nothingClipsAtTheDesignSize()
    {
        QFETCH(int, language);
        Translations::install(Languages::fromStored(language));
        auto window = startWindow();
        QCOMPARE(window->size(), kDesignSize);
        // Run by nothingClipsWithDejaVuOnly(): the font must really be the one it offers.
        if (const QString family = qEnvironmentVariable("LUCENTA_ONLY_FONT"); !family.isEmpty())
            QCOMPARE(QFontInfo(window->tipsPage->font()).family(), family);
        QStringList clipped;
        for (int page = 0; page < window->pages->count(); ++page) {
            window->pages->setCurrentIndex(page);
            QApplication::processEvents();
            if (window->pages->widget(page) == window->optionsPage) {
                for (int sub = 0; sub < window->optionsPage->subPages->count(); ++sub) {
                    window->optionsPage->subPages->setCurrentIndex(sub);
                    QApplication::processEvents();
                    clipped << clippedWidgets(window.get());
                }
            } else {
                clipped << clippedWidgets(window.get());
            }
        }
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }

    /// A system without a font of Arial's metrics (the package depends on Liberation, but a build
    /// or another packaging may lack it): the pages render with DejaVu Sans, which runs wider, and
    /// still nothing clips. The test above runs again in a process that sees DejaVu alone.
    void nothingClipsWithDejaVuOnly()
    {
        if (qEnvironmentVariableIsSet("LUCENTA_ONLY_FONT"))
            QSKIP("this is the process that sees DejaVu alone");
        // The system's rules (Arial falls back on the sans-serif font), DejaVu's fonts alone.
        const QString fonts = u"/usr/share/fonts/truetype/dejavu"_s;
        if (!QFileInfo::exists(fonts + u"/DejaVuSans.ttf"_s))
            QSKIP("the DejaVu fonts are not installed (package fonts-dejavu-core)");
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QFile file(config.filePath(u"fonts.conf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(u"<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                   "<fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                   "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include></fontconfig>\n"_s
                       .arg(fonts, config.filePath(u"cache"_s))
                       .toUtf8());
        file.close();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"FONTCONFIG_FILE"_s, file.fileName());
        // Where Qt reads the fonts of one folder (the offscreen platform on Windows).
        environment.insert(u"QT_QPA_FONTDIR"_s, fonts);
        environment.insert(u"LUCENTA_ONLY_FONT"_s, u"DejaVu Sans"_s);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {u"nothingClipsAtTheDesignSize"_s});
        QVERIFY(child.waitForFinished(100000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(u"Totals: 4 passed"_s), qPrintable(output));
    }

    /// The line on how to get draws, on the first start without any: inside the page between the
    /// two banners, wrapped where the language runs long.
    void firstStartHintFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << static_cast<int>(LanguageChoice::English);
        QTest::newRow("French") << static_cast<int>(LanguageChoice::French);
    }
    void firstStartHintFits()
    {
        QFETCH(int, language);
        Translations::install(Languages::fromStored(language));
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->resize(kDesignSize);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(window->tipsPage->noDrawsHint->isVisible());
        QApplication::processEvents();
        QLabel *hint = window->tipsPage->noDrawsHint;
        const QRect placed(hint->mapTo(window.get(), QPoint(0, 0)), hint->size());
        const QRect right(window->tipsPage->rightBanner->mapTo(window.get(), QPoint(0, 0)),
                          window->tipsPage->rightBanner->size());
        QVERIFY2(window->rect().contains(placed), qPrintable(hint->text()));
        QVERIFY2(
            placed.right() < right.left(),
            qPrintable(
                u"the hint reaches %1, the banner starts at %2"_s.arg(placed.right()).arg(right.left())));
        // All of its text is inside the label: as wide as the label at most, as high as it needs.
        QTextDocument text;
        text.setDocumentMargin(0);
        text.setDefaultFont(hint->font());
        text.setHtml(hint->text());
        text.setTextWidth(hint->contentsRect().width());
        QVERIFY2(text.idealWidth() <= hint->contentsRect().width() + 1 &&
                     text.size().height() <= hint->contentsRect().height() + 1,
                 qPrintable(u"%1 x %2 in %3 x %4"_s.arg(text.idealWidth())
                                .arg(text.size().height())
                                .arg(hint->contentsRect().width())
                                .arg(hint->contentsRect().height())));
    }

    /// Nothing that the English window shows or gives a screen reader is German, on any page.
    void englishWindowHasNoGerman()
    {
        Translations::install(LanguageChoice::English);
        auto window = startWindow();
        static const QRegularExpression german(
            u"\\b(Tipps?|Wieviele|Auswertung|Ermittlung|Zahlen|Ziehung(en)?|Gewinn\\w*|Prozent|"
            "Wahrscheinlichkeit|Höheren|berechnen|verwenden|werden|Speichern|Laden|Textdatei|"
            "Montag|Sonnabend)\\b"_s);
        QStringList found;
        const auto check = [&](QWidget *root) {
            for (QWidget *w : root->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(root))
                    continue;
                QStringList texts;
                addTextsOf(w, texts);
                if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w))
                    texts << accessible->text(QAccessible::Name)
                          << accessible->text(QAccessible::Description);
                for (const QString &text : std::as_const(texts)) {
                    if (german.match(text).hasMatch())
                        found << u"%1: \"%2\""_s.arg(w->objectName(), text);
                }
            }
        };
        for (int page = 0; page < window->pages->count(); ++page) {
            window->pages->setCurrentIndex(page);
            if (window->pages->widget(page) == window->optionsPage) {
                for (int sub = 0; sub < window->optionsPage->subPages->count(); ++sub) {
                    window->optionsPage->subPages->setCurrentIndex(sub);
                    QApplication::processEvents();
                    check(window.get());
                }
            } else {
                QApplication::processEvents();
                check(window.get());
            }
        }
        QApplication::processEvents();
        check(window->numberDialog());
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(TestFrench)
#include "tst_french.moc"
