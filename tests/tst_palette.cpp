// The window under a dark palette, as a desktop's dark theme gives it: every text reads against
// the background it is drawn on (WCAG contrast ratio of at least 4.5), measured on the colours the
// widgets use and, where a colour of the program's own is the point, on the pixels drawn. The red
// and green bars of the number chart differ by more than their colour.
#include "DrawFixtures.h"
#include "Pixels.h"
#include "WindowFixture.h"
#include "app/gui/ChartPage.h"
#include "app/gui/InternetOptionsPage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "app/gui/OptionsPage.h"
#include "app/gui/VerticalBanner.h"
#include "common/gui/Contrast.h"
#include "common/gui/Dialogs.h"
#include "stats/ChartModel.h"
#include "stats/gui/ChartView.h"
#include "tips/NumberSelection.h"
#include "tips/gui/NumberSelectionDialog.h"
#include "tips/gui/OddsDialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

/// The colour a widget's own background shows: its own where it fills it, else its parent's.
QColor backgroundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

struct ColourPair
{
    QString what;
    QColor text;
    QColor background;
};

/// The text colours a widget draws and the colours it draws them on.
QList<ColourPair> colourPairs(const QWidget *w)
{
    const QPalette &p = w->palette();
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || label->text().contains(u"<a "_s))
            return {};
        return {{u"label"_s, p.color(label->foregroundRole()), backgroundOf(label)}};
    }
    if (qobject_cast<const QCheckBox *>(w) ||
        (qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QPushButton *>(w) &&
         !qobject_cast<const QToolButton *>(w)))
        return {{u"caption"_s, p.color(w->foregroundRole()), backgroundOf(w)}};
    if (const auto *tool = qobject_cast<const QToolButton *>(w)) {
        if (tool->text().isEmpty())
            return {};
        return {{u"button text"_s, p.color(QPalette::ButtonText), p.color(QPalette::Button)},
                {u"flat button text"_s, p.color(QPalette::ButtonText), backgroundOf(w)}};
    }
    if (qobject_cast<const QPushButton *>(w))
        return {{u"button text"_s, p.color(QPalette::ButtonText), p.color(QPalette::Button)}};
    if (const auto *combo = qobject_cast<const QComboBox *>(w); combo && !combo->isEditable())
        return {{u"choice"_s, p.color(QPalette::ButtonText), p.color(QPalette::Button)}};
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
        qobject_cast<const QAbstractSpinBox *>(w))
        return {{u"field text"_s, p.color(QPalette::Text), p.color(QPalette::Base)},
                {u"selected text"_s, p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)}};
    return {};
}

/// Every visible widget of `area` against the colours it draws its text in.
void checkColourPairs(QWidget *area)
{
    QList<QWidget *> widgets = area->findChildren<QWidget *>();
    widgets.prepend(area);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        for (const ColourPair &pair : colourPairs(w)) {
            const double ratio = Contrast::ratio(pair.text, pair.background);
            QVERIFY2(ratio >= Contrast::kReadable,
                     qPrintable(u"%1 (%2): %3 on %4, contrast %5"_s
                                    .arg(w->objectName(), pair.what, pair.text.name(), pair.background.name())
                                    .arg(ratio, 0, 'f', 2)));
        }
    }
}

/// The colour most pixels of `area` have: the background there.
QColor commonest(const QImage &image, QRect area)
{
    QHash<QRgb, int> counts;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor(best);
}

/// The contrast of the text drawn in `area` against the background there: of the pixel that
/// stands out most (the full colour of the text's stems) against the commonest one.
double drawnContrast(const QImage &image, QRect area)
{
    const QColor background = commonest(image, area);
    double best = 1.0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, Contrast::ratio(image.pixelColor(x, y), background));
    }
    return best;
}

void checkDrawnText(QWidget *widget, QRect area = {})
{
    const QImage image = drawn(widget);
    if (area.isNull())
        area = image.rect();
    const double contrast = drawnContrast(image, area);
    QVERIFY2(contrast >= Contrast::kReadable,
             qPrintable(u"%1: text drawn with contrast %2 on %3"_s.arg(widget->objectName())
                            .arg(contrast, 0, 'f', 2)
                            .arg(commonest(image, area).name())));
}
} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;

    std::unique_ptr<MainWindow> startWindow()
    {
        LinkAddresses links;
        links.productPage = u"https://product.example/"_s;
        links.ontarioResults = u"https://results.example/ontario"_s;
        links.atlanticResults = u"https://results.example/atlantic"_s;
        links.makerHome = u"https://maker.example/"_s;
        links.otherProduct1 = u"https://maker.example/one"_s;
        links.otherProduct2 = u"https://maker.example/two"_s;
        return showWindowOnRealDraws(*m_folder, WindowWait::Exposed, links);
    }
private Q_SLOTS:
    void initTestCase() { QApplication::setPalette(Contrast::darkPalette()); }
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        Dialogs::setResponder({[](const QString &) {}, {}, {}});
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        m_folder.reset();
    }

    void contrastRatioIsWcags()
    {
        QCOMPARE(qRound(Contrast::ratio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(Contrast::ratio(Qt::red, Qt::red), 1.0);
        // The ratio of the web's "#777" on white, 4.48: just not readable.
        QVERIFY(std::abs(Contrast::ratio(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
        QCOMPARE(Contrast::readableOn(Qt::yellow, Qt::white), QColor(Qt::black));
        QCOMPARE(Contrast::readableOn(Qt::black, Qt::blue), QColor(Qt::white));
        QCOMPARE(Contrast::readableOn(Qt::white, Qt::blue), QColor(Qt::blue));
    }

    void pagesReadUnderADarkPalette_data() { addPageRows(); }
    void pagesReadUnderADarkPalette()
    {
        QFETCH(int, page);
        QFETCH(int, subPage);
        auto window = startWindow();
        window->pages->setCurrentIndex(page);
        if (subPage >= 0)
            window->optionsPage->subPages->setCurrentIndex(subPage);
        QApplication::processEvents();
        // The window is dark: not a light page in a dark frame.
        QVERIFY(Contrast::luminance(backgroundOf(window->pages->currentWidget())) < 0.1);
        checkColourPairs(window->pages->currentWidget());
        checkColourPairs(window->statusBar());
        checkColourPairs(window->pages->tabBar());

        switch (page) {
        case 0: {
            // The draw line on its tooltip colour, and the tip list with its tips.
            QVERIFY(!window->tipsPage->drawCaptionCopy->text().isEmpty());
            checkDrawnText(window->tipsPage->drawCaptionCopy);
            checkDrawnText(window->tipsPage->leftBanner);
            break;
        }
        case 2: {
            // The chart takes the window's colours: a dark plot, its axis numbers readable.
            ChartView *chart = window->chartView();
            const QImage image = drawn(chart);
            QVERIFY(Contrast::luminance(commonest(image, image.rect())) < 0.1);
            const QPoint origin = chart->mapFromScene(chart->chart()->plotArea().bottomLeft());
            // Under the plot: the category axis's numbers.
            checkDrawnText(chart, QRect(origin.x(), origin.y() + 3, chart->width() / 2, 14));
            // Left of the plot: the value axis's numbers.
            checkDrawnText(chart, QRect(0, 0, origin.x() - 2, origin.y()));
            break;
        }
        case 4:
            for (QLabel *link : window->internetPage->linkLabels)
                checkDrawnText(link);
            break;
        default:
            break;
        }
    }

    void numberWindowReadsUnderADarkPalette()
    {
        auto window = startWindow();
        NumberSelectionDialog &form = *window->numberDialog();
        form.selection().prepareTipEditing(10, {5, 23});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        checkColourPairs(&form);
        // A marked number and a plain one: the number's text on the box's colour.
        for (const int n : {5, 6}) {
            QCheckBox *box = form.numberBox(n);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            checkDrawnText(box, text);
        }
        // The marking stays the program's yellow.
        QCOMPARE(form.numberBox(5)->palette().color(QPalette::Window), QColor(Qt::yellow));
        form.hide();
    }

    void oddsHighlightReadsUnderADarkPalette()
    {
        auto window = startWindow();
        window->openOdds();
        OddsDialog *odds = window->oddsDialog();
        QVERIFY(odds);
        QVERIFY(QTest::qWaitForWindowExposed(odds));
        QApplication::processEvents();
        checkColourPairs(odds);
        QTableWidget *table = odds->pickTable();
        const int row = odds->currentPick() - 2;
        // The current row is highlighted; the selection moves off it to show its own colour.
        table->clearSelection();
        table->setCurrentItem(nullptr);
        QApplication::processEvents();
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        const QPoint inTable = table->viewport()->mapTo(table, cell.topLeft());
        checkDrawnText(table, QRect(inTable, cell.size()));
        odds->close();
    }

    void primeBarsDifferByMoreThanColour()
    {
        auto window = startWindow();
        window->pages->setCurrentIndex(2);
        QApplication::processEvents();
        ChartView *view = window->chartView();
        const QList<QBarSet *> sets = view->barSeries()->barSets();
        QCOMPARE(sets.size(), 2);
        // The sets keep their colours; the red one (1 and the primes) is striped.
        QCOMPARE(sets[0]->color(), QColor(255, 0, 0));
        QCOMPARE(sets[0]->brush().style(), Qt::TexturePattern);
        QCOMPARE(sets[1]->brush().style(), Qt::SolidPattern);
        QVERIFY(!sets[0]->label().isEmpty());

        // On the pixels: inside a red bar two colours alternate, inside a green bar one.
        const QImage image = drawn(view);
        const auto coloursInBar = [&](int index) {
            const double low = view->valueAxis()->min();
            const double value = sets[0]->at(index) + sets[1]->at(index);
            const QPoint middle = view->mapFromScene(
                view->chart()->mapToPosition(QPointF(index, (low + value) / 2), view->barSeries()));
            QSet<QRgb> colours;
            for (int dy = -4; dy <= 4; ++dy)
                colours.insert(image.pixel(middle + QPoint(0, dy)));
            return colours;
        };
        // The tallest bar of each set.
        const auto tallest = [](const QBarSet *set) {
            int best = 0;
            for (int i = 1; i < set->count(); ++i) {
                if (set->at(i) > set->at(best))
                    best = i;
            }
            return best;
        };
        const QSet<QRgb> prime = coloursInBar(tallest(sets[0]));
        const QSet<QRgb> other = coloursInBar(tallest(sets[1]));
        // (The chance band tints both; the stripes still stand out of their bar.)
        const auto spread = [](const QSet<QRgb> &colours) {
            double most = 1.0;
            for (const QRgb a : colours) {
                for (const QRgb b : colours)
                    most = std::max(most, Contrast::ratio(QColor(a), QColor(b)));
            }
            return most;
        };
        QVERIFY2(prime.size() >= 2 && spread(prime) >= 1.3, "a red bar is striped");
        QCOMPARE(other.size(), 1);
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
