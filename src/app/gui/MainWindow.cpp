#include "MainWindow.h"

#include "ChartPage.h"
#include "DatabasePage.h"
#include "HintRouter.h"
#include "InternetOptionsPage.h"
#include "KenoTipsPage.h"
#include "KeyboardAccess.h"
#include "OptionBinder.h"
#include "OptionsPage.h"
#include "ScalingStyle.h"
#include "VerticalBanner.h"
#include "app/EvaluationOperation.h"
#include "app/GenerateOperation.h"
#include "app/HistorySearchOperations.h"
#include "app/LuckyNumberOperation.h"
#include "app/MaintenanceOperations.h"
#include "app/NavigationOperations.h"
#include "app/SessionLifecycle.h"
#include "app/StatisticsOperations.h"
#include "app/TipFileOperations.h"
#include "app/TipListOperations.h"
#include "common/ShownNumbers.h"
#include "common/gui/DesktopOpener.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"
#include "common/gui/JobProgress.h"
#include "draws/DrawCaption.h"
#include "draws/Lottery.h"
#include "stats/gui/ChartView.h"
#include "tips/TipFile.h"
#include "tips/TipList.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
// The status bar at the design size: the results panel's width, the update's progress bar.
constexpr int kResultPanelWidth = 150;
constexpr int kProgressWidth = 120;
constexpr int kProgressHeight = 16;

/// A status bar whose height follows its font: QStatusBar fixes its height to its font's when its
/// items are placed and would cut a larger font.
class ScalingStatusBar final : public QStatusBar
{
public:
    using QStatusBar::QStatusBar;

protected:
    void changeEvent(QEvent *event) override
    {
        QStatusBar::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            reformat();
    }
};
} // namespace

MainWindow::MainWindow(const QString &programDir, const LinkAddresses &links, QWidget *parent)
    : QMainWindow(parent), m_session(new Session(programDir, m_ui, this)), m_links(links),
      m_hints(new HintRouter(this))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(tr("Quandor's Lucenta  Canada  2-10 of 70"));
    QFont windowFont(u"Arial"_s);
    windowFont.setPointSize(9);
    setFont(windowFont);
    m_ui.setParentWidget(this);

    pages = new QTabWidget(this);
    pages->setObjectName(u"pages"_s);
    tipsPage = new KenoTipsPage(pages);
    optionsPage = new OptionsPage(pages);
    chartPage = new ChartPage(pages);
    databasePage = new DatabasePage(pages);
    internetPage = new InternetOptionsPage(m_links, pages);
    pages->addTab(tipsPage, tr("Keno-Tips"));
    pages->addTab(optionsPage, tr("Options"));
    pages->addTab(chartPage, tr("Chart"));
    pages->addTab(databasePage, tr("Database"));
    pages->addTab(internetPage, tr("Internet-Options"));
    setCentralWidget(pages);
    // Icons and indicators on the pages grow and shrink with their fonts.
    m_style = new ScalingStyle(windowFont.pointSizeF());
    m_style->setParent(this);
    m_style->apply(pages);
    // The contents scale with the window's height; their scaled size must not stop the user from
    // making the window smaller again.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    buildStatusBar();
    routeHints();
    // The client area, status bar included, centred on the desktop.
    // On a small screen (or a large scale factor) no larger than the screen's free area, frame and
    // title bar included.
    QSize first(582, 534);
    if (const QScreen *desktop = screen()) {
        constexpr int kFrameAllowance = 40;
        const QSize room = desktop->availableGeometry().size() - QSize(kFrameAllowance / 2, kFrameAllowance);
        first = first.boundedTo(room.expandedTo(QSize(1, 1)));
    }
    resize(first);
    if (const QScreen *desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());

    connectSession();
    connectStatistics();
    connectTipControls();
    connectMaintenance();
    connectImport();
    connectUpdate();
    m_session->updateState([this](MainWindowState &state) { state.lastHeight = height(); });
    // The hidden address field's design text; a stored one replaces it.
    m_session->preferences().setUrlEdit(m_links.productPage);
    startSession(*m_session);
    new OptionBinder(m_session->preferences().options(), this, this);
    showStakeChoice(m_session->preferences().stakeChoice());
    connect(&m_session->preferences(), &Preferences::stakeChoiceChanged, this, &MainWindow::showStakeChoice);
    connect(tipsPage->stakeChoice, &QComboBox::activated, this,
            [this](int index) { m_session->changeStakeChoice(index); });
    connect(tipsPage->stakeChoice, &QComboBox::editTextChanged, this, [this](const QString &text) {
        const int index = tipsPage->stakeChoice->findText(text, Qt::MatchExactly);
        if (index != m_session->preferences().stakeChoice())
            m_session->changeStakeChoice(index);
    });
    showPickers();
    showTips();
    tipsPage->lotteryChoice->button(m_session->draws().lotteryChoice())->setChecked(true);
    internetPage->ProxyHostEdit->setText(m_session->preferences().proxyHost());
    internetPage->ProxyPortEdit->setText(m_session->preferences().proxyPort());
    internetPage->ResultsSiteEdit->setText(m_session->preferences().resultsSite());
    connect(internetPage->ResultsSiteEdit, &QLineEdit::textChanged, this,
            [this](const QString &site) { m_session->preferences().setResultsSite(site); });
    internetPage->languageChoice->setCurrentIndex(static_cast<int>(m_session->preferences().language()));
    connect(internetPage->languageChoice, &QComboBox::activated, this, [this](int index) {
        const LanguageChoice choice = Languages::fromStored(index);
        if (choice == m_session->preferences().language())
            return;
        m_session->preferences().setLanguage(choice);
        // The window is built in one language; the new one is stored with the settings and taken at
        // the next start. Said in both languages, as the reader may know only the new one.
        Dialogs::information(this, u"The language changes at the next start of the program.\n"_s +
                                       u"La langue changera au prochain d\u00e9marrage du programme."_s);
    });

    m_numberDialog = new NumberSelectionDialog(m_session->numberSelection(), this);
    m_ui.setNumberSelectionWindow(m_numberDialog);
    KeyboardAccess::apply(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildStatusBar()
{
    setStatusBar(new ScalingStatusBar(this));
    statusPanel1 = new QLabel(this);
    statusPanel1->setObjectName(u"statusPanel1"_s);
    statusPanel1->setFixedWidth(kResultPanelWidth);
    statusPanel2 = new QLabel(this);
    statusPanel2->setObjectName(u"statusPanel2"_s);
    statusBar()->addWidget(statusPanel1);
    statusBar()->addWidget(statusPanel2, 1);
    updateProgress = new QProgressBar(this);
    updateProgress->setObjectName(u"updateProgress"_s);
    updateProgress->setFixedWidth(kProgressWidth);
    updateProgress->setMaximumHeight(kProgressHeight);
    updateProgress->setFormat(u"%v / %m"_s);
    updateProgress->setVisible(false);
    statusBar()->addPermanentWidget(updateProgress);
}

void MainWindow::routeHints()
{
    const auto route = [this](QWidget *w, const QString &hint) { m_hints->route(w, hint); };
    route(tipsPage->updateButton, tr("Updating the lottery numbers from the Internet"));
    route(tipsPage->saveTipsButton, tr("Saving Tips calculated in a file"));
    route(tipsPage->loadTipsButton, tr("Load the file of a Tips"));
    route(tipsPage->historySearchButton, tr("DB search tips"));
    route(tipsPage->tipDistributionButton, tr("Tip distribution"));
    route(tipsPage->luckyNumberButton, tr("set lucky number"));
    route(tipsPage->editTipButton, tr("numbers of the selected editing tips"));
    route(tipsPage->deleteAllTipsButton, tr("Delete all tips"));
    route(tipsPage->undoTipsButton, tr("Undo the last change of the tip list (Ctrl+Z)"));
    route(databasePage->stopButton, tr("Stop reading"));
    route(chartPage->numbersButton, tr("Distribution of numbers drawn"));
    route(chartPage->crossSumButton, tr("Distribution of cross sums"));
    route(chartPage->pairsButton,
          tr("How many pairs of which was drawn. Below is the first number of the pair"));
    route(chartPage->triplesButton,
          tr("How often triple what was drawn. Below is the first number of the three"));
    route(chartPage->quadsButton,
          tr("How often which of four was drawn. Below is the first number of the four"));
    route(chartPage->overdueButton, tr("Which number was not drawn the longest?"));
    route(tipsPage->generateButton, tr("start Tips calculate"));
    route(tipsPage->printButton, QString());
    route(databasePage->updateDatabaseButton, QString());
    route(chartPage->evaluationStartField, tr("With the chosen date starts the evaluation"));
    connect(m_hints, &HintRouter::hintEntered, this, [this](const QString &hint) {
        m_session->texts().setStatusText(WindowTexts::Panel::Hint, hint);
    });

    const auto openProductPage = [this] { DesktopOpener::open(m_links.productPage); };
    connect(tipsPage->leftBanner, &VerticalBanner::clicked, this, openProductPage);
    connect(tipsPage->rightBanner, &VerticalBanner::clicked, this, openProductPage);
    connect(internetPage, &InternetOptionsPage::linkClicked, this,
            [](const QString &a) { DesktopOpener::open(a); });
    connect(tipsPage->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::connectSession()
{
    connect(&m_session->texts(), &WindowTexts::statusChanged, this,
            [this](WindowTexts::Panel panel, const QString &text) {
                (panel == WindowTexts::Panel::Result ? statusPanel1 : statusPanel2)->setText(text);
            });
    connect(&m_session->texts(), &WindowTexts::drawTextsChanged, this, &MainWindow::showDrawTexts);
    // The draw on screen may move after its caption was set.
    connect(m_session, &Session::stateChanged, this, [this] {
        const CurrentDraw &draw = m_session->state().currentDraw;
        const auto key = std::pair{draw.date, draw.numbers};
        if (key == m_drawKindShownFor)
            return;
        m_drawKindShownFor = key;
        showDrawKind();
    });
    connect(m_session, &Session::pickersChanged, this, &MainWindow::showPickers);
    connect(&m_session->tipBook(), &TipBook::changed, this, &MainWindow::showTips);
    connect(&m_session->texts(), &WindowTexts::pageRequested, this,
            [this](WindowTexts::Page page) { pages->setCurrentIndex(static_cast<int>(page)); });

    const auto bindPicker = [this](QDateEdit *edit, DatePicker &picker) {
        connect(edit, &QDateEdit::dateChanged, this,
                [&picker](QDate date) { picker.setDate(toOleDate(date)); });
    };
    bindPicker(databasePage->drawDateField, m_session->drawDatePicker());
    bindPicker(chartPage->evaluationStartField, m_session->evaluationStartPicker());
    bindPicker(optionsPage->sameDayField, m_session->sameDayPicker());
    connect(internetPage->ProxyHostEdit, &QLineEdit::textChanged, this, [this](const QString &host) {
        m_session->preferences().setProxy(host, m_session->preferences().proxyPort());
    });
    connect(internetPage->ProxyPortEdit, &QLineEdit::textChanged, this, [this](const QString &port) {
        m_session->preferences().setProxy(m_session->preferences().proxyHost(), port);
    });
}

void MainWindow::connectStatistics()
{
    m_chartView = new ChartView(m_session->chart(), chartPage->chartArea);
    chartPage->chartAreaLayout->addWidget(m_chartView);
    connect(m_session, &Session::chartChanged, m_chartView, &ChartView::refresh);

    connect(chartPage->numbersButton, &QToolButton::clicked, this, &MainWindow::chartNumbers);
    connect(chartPage->crossSumButton, &QToolButton::clicked, this, &MainWindow::chartCrossSums);
    connect(chartPage->pairsButton, &QToolButton::clicked, this, &MainWindow::chartPairs);
    connect(chartPage->triplesButton, &QToolButton::clicked, this, &MainWindow::chartTriples);
    connect(chartPage->quadsButton, &QToolButton::clicked, this, &MainWindow::chartQuads);
    connect(chartPage->overdueButton, &QToolButton::clicked, this, &MainWindow::chartOverdue);
    connect(databasePage->pairsButton, &QPushButton::clicked, this, &MainWindow::chartPairs);
    connect(databasePage->triplesButton, &QPushButton::clicked, this, &MainWindow::chartTriples);
    connect(databasePage->quadsButton, &QPushButton::clicked, this, &MainWindow::chartQuads);
    connect(databasePage->overdueButton, &QPushButton::clicked, this, &MainWindow::chartOverdue);
    connectBacktests();
    connectOdds();
}

void MainWindow::chartNumbers()
{
    if (refusedDuringRun())
        return;
    m_session->report(runNumberDistribution(*m_session));
}

void MainWindow::chartCrossSums()
{
    if (refusedDuringRun())
        return;
    m_session->report(runCrossSumDistribution(*m_session));
}

void MainWindow::chartPairs()
{
    if (refusedDuringRun())
        return;
    m_session->report(runPairCounts(*m_session));
}

void MainWindow::chartTriples()
{
    if (refusedDuringRun())
        return;
    m_session->report(runTripleCounts(*m_session));
}

void MainWindow::chartQuads()
{
    if (refusedDuringRun())
        return;
    m_session->report(runQuadrupleCounts(*m_session));
}

void MainWindow::chartOverdue()
{
    if (refusedDuringRun())
        return;
    m_session->report(runOverdueNumbers(*m_session));
}

void MainWindow::showDrawTexts()
{
    databasePage->drawCaption->setText(m_session->texts().drawCaption());
    tipsPage->drawCaptionCopy->setText(m_session->texts().drawCaption());
    tipsPage->crossSumLabel->setText(m_session->texts().crossSumText());
    showDrawKind();
}

void MainWindow::showDrawKind()
{
    // An Ontario date has two draws under the same caption: which one is shown is said beside it.
    QString kind;
    const CurrentDraw &draw = m_session->state().currentDraw;
    if (m_session->draws().lottery() == Lottery::Ontario && !m_session->texts().drawCaption().isEmpty()) {
        if (const auto history = m_session->draws().history()) {
            // The record of the draw on screen: the one at the draw counter, or (where a search
            // showed draws without moving it) the record of the date with the same numbers.
            const std::vector<DrawRecord> &records = (*history)->records;
            const auto same = [&draw](const DrawRecord &record) {
                return record.date == draw.date &&
                       std::equal(record.numbers.begin(), record.numbers.end(), draw.numbers.begin());
            };
            const auto index = static_cast<size_t>(m_session->state().drawCounter);
            const DrawRecord *shown =
                index < records.size() && same(records[index]) ? &records[index] : nullptr;
            for (auto it = std::lower_bound(records.begin(), records.end(), draw.date,
                                            [](const DrawRecord &r, OleDate d) { return r.date < d; });
                 !shown && it != records.end() && it->date == draw.date; ++it) {
                if (same(*it))
                    shown = &*it;
            }
            if (shown)
                kind = shown->isMidday() ? tr("Midday draw") : tr("Evening draw");
        }
    }
    for (QLabel *label : {tipsPage->drawKindLabel, databasePage->drawKindLabel}) {
        label->setText(kind);
        label->setVisible(!kind.isEmpty());
    }
}

void MainWindow::showPickers()
{
    const auto show = [](QDateEdit *edit, const DatePicker &picker) {
        const QSignalBlocker blocker(edit);
        edit->setMinimumDate(oleToDate(picker.earliest()));
        edit->setDate(oleToDate(picker.date()));
    };
    show(databasePage->drawDateField, m_session->drawDatePicker());
    show(chartPage->evaluationStartField, m_session->evaluationStartPicker());
    show(optionsPage->sameDayField, m_session->sameDayPicker());
}

void MainWindow::showStakeChoice(int index)
{
    QComboBox *choice = tipsPage->stakeChoice;
    if (choice->currentIndex() == index && (index >= 0 || choice->findText(choice->currentText()) < 0))
        return;
    const QSignalBlocker blocker(choice);
    choice->setCurrentIndex(index);
}

void MainWindow::showTips()
{
    const int row = tipsPage->tipList->currentRow();
    tipsPage->tipList->clear();
    tipsPage->tipList->addItems(m_session->tipBook().tips());
    tipsPage->hitList->clear();
    tipsPage->hitList->addItems(m_session->tipBook().hits());
    if (row >= 0 && row < tipsPage->tipList->count())
        tipsPage->tipList->setCurrentRow(row);
}

void MainWindow::connectTipControls()
{
    connect(databasePage->searchButton, &QToolButton::clicked, this, &MainWindow::searchDraw);
    connect(tipsPage->stepBackButton, &QToolButton::clicked, this, &MainWindow::stepBack);
    connect(tipsPage->stepForwardButton, &QToolButton::clicked, this, &MainWindow::stepForward);
    connect(tipsPage->lotteryChoice, &QButtonGroup::idClicked, this, &MainWindow::selectLottery);
    // A lottery chosen by other means shows in the choice; setting it does not click it.
    connect(&m_session->draws(), &DrawStore::lotteryChanged, this, [this](int index) {
        if (QAbstractButton *button = tipsPage->lotteryChoice->button(index))
            button->setChecked(true);
    });
    connect(tipsPage->editTipButton, &QToolButton::clicked, this, &MainWindow::editTip);
    connect(tipsPage->deleteAllTipsButton, &QToolButton::clicked, this, &MainWindow::deleteAllTips);
    connect(tipsPage->undoTipsButton, &QToolButton::clicked, this, &MainWindow::undoLastTipChange);
    // A text field with the focus keeps Ctrl+Z for its own text.
    auto *undoShortcut = new QShortcut(QKeySequence::Undo, this);
    undoShortcut->setObjectName(u"undoTipsShortcut"_s);
    connect(undoShortcut, &QShortcut::activated, this, &MainWindow::undoLastTipChange);
    connect(&m_session->tipBook(), &TipBook::undoChanged, this,
            [this] { tipsPage->undoTipsButton->setEnabled(m_session->canUndoTips()); });
    connect(tipsPage->luckyNumberButton, &QToolButton::clicked, this, &MainWindow::chooseLuckyNumber);
    connect(tipsPage->generateButton, &QPushButton::clicked, this, &MainWindow::toggleGeneration);
    connect(&m_session->texts(), &WindowTexts::generationTextsChanged, this,
            &MainWindow::showGenerationState);
    connect(m_session, &Session::runChanged, this, &MainWindow::showRunState);
    connect(tipsPage->saveTipsButton, &QToolButton::clicked, this, &MainWindow::saveTipList);
    connect(tipsPage->loadTipsButton, &QToolButton::clicked, this, &MainWindow::loadTipList);
    connect(tipsPage->printButton, &QPushButton::clicked, this, &MainWindow::printTipList);
    connect(tipsPage->evaluateButton, &QToolButton::clicked, this, &MainWindow::evaluateTips);
    connect(tipsPage->historySearchButton, &QPushButton::clicked, this, &MainWindow::searchTipsInHistory);
    connect(tipsPage->tipDistributionButton, &QPushButton::clicked, this, &MainWindow::chartTipDistribution);
    // The selection moves both lists to the same line; the labels follow once the selection has
    // moved (also by keyboard).
    // A press on the line already selected moves nothing but still refreshes the labels, which
    // may follow a new "Tips per ticket".
    for (auto [from, to] :
         {std::pair{tipsPage->tipList, tipsPage->hitList}, std::pair{tipsPage->hitList, tipsPage->tipList}}) {
        connect(from, &QListWidget::currentRowChanged, this, [this, from, to] { linkSelection(from, to); });
        connect(from, &QListWidget::itemPressed, this, [this, from, to] { linkSelection(from, to); });
    }
}

int MainWindow::selectedRow(const QListWidget *list)
{
    // The current row alone is no selection: the keyboard focus puts it on line 0 by itself.
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

void MainWindow::linkSelection(QListWidget *from, QListWidget *to)
{
    const int row = selectedRow(from);
    {
        const QSignalBlocker blocker(to);
        if (row >= 0 && row < to->count()) {
            to->setCurrentRow(row);
        } else {
            to->setCurrentRow(-1);
            to->clearSelection();
        }
    }
    to->viewport()->update();
    showTicketPosition();
}

void MainWindow::showTicketPosition()
{
    const TicketPosition position = TipList::ticketPosition(
        selectedRow(tipsPage->tipList), m_session->preferences().options().tipsPerTicket());
    tipsPage->ticketLabel->setText(position.ticketText());
    tipsPage->tipLabel->setText(position.tipText());
}

void MainWindow::connectUpdate()
{
    m_update = new UpdateOperation(*m_session, this);
    connect(databasePage->updateDatabaseButton, &QPushButton::clicked, this, &MainWindow::updateDraws);
    connect(tipsPage->updateButton, &QToolButton::clicked, this, &MainWindow::updateDraws);
    connect(databasePage->stopButton, &QToolButton::clicked, this, &MainWindow::stopUpdate);
    connect(m_update, &UpdateOperation::finished, this, &MainWindow::finishUpdate);
}

void MainWindow::updateDraws()
{
    if (refusedDuringRun())
        return;
    databasePage->updateDatabaseButton->setEnabled(false);
    tipsPage->updateButton->setEnabled(false);
    databasePage->stopButton->setVisible(true);
    updateProgress->setRange(0, 1);
    updateProgress->setValue(0);
    updateProgress->setVisible(true);
    RunControl control;
    control.progress = [this](qint64 done, qint64 total) {
        updateProgress->setMaximum(int(qMax<qint64>(total, 1)));
        updateProgress->setValue(total > 0 ? int(done) : 1);
    };
    if (const Outcome outcome = m_update->start({}, control); !outcome) {
        // Nothing was fetched (a proxy port that is no number): the buttons are as they were.
        databasePage->updateDatabaseButton->setEnabled(true);
        tipsPage->updateButton->setEnabled(true);
        databasePage->stopButton->setVisible(false);
        updateProgress->setVisible(false);
        m_session->report(outcome);
    }
}

void MainWindow::stopUpdate()
{
    databasePage->stopButton->setVisible(false);
    m_update->stop();
}

void MainWindow::finishUpdate(const UpdateReport &report)
{
    databasePage->updateDatabaseButton->setEnabled(true);
    tipsPage->updateButton->setEnabled(true);
    databasePage->stopButton->setVisible(false);
    updateProgress->setVisible(false);
    // The warning on the figures belongs to the pages being read; it goes when they are done.
    m_session->texts().setStatusText(WindowTexts::Panel::Hint, QString());
    if (report.result.ending == UpdateResult::Ending::PageFailed && !report.outcome.ok()) {
        // The address the update read is the user's to check.
        Failure failure = report.outcome.failure();
        failure.text += u"\n\n"_s + tr("Check the address under \"Results site\" on \"Internet-Options\".");
        m_session->report(failure);
    } else {
        m_session->report(report.outcome);
    }
    if (report.outcome.ok() && !report.warning.isEmpty())
        m_ui.showMessage(report.warning);
    if (UpdateOperation::showsEvaluation(report))
        m_ui.showMessage(report.evaluation);
    showNoDrawsHint();
}

void MainWindow::searchDraw()
{
    if (refusedDuringRun())
        return;
    m_session->report(DrawNavigation(*m_session).search());
}

void MainWindow::stepBack()
{
    if (refusedDuringRun())
        return;
    m_session->report(DrawNavigation(*m_session).stepBack());
}

void MainWindow::stepForward()
{
    if (refusedDuringRun())
        return;
    m_session->report(DrawNavigation(*m_session).stepForward());
}

void MainWindow::selectLottery(int index)
{
    if (refusedDuringRun()) {
        // The choice shows the lottery the session still has.
        if (QAbstractButton *button = tipsPage->lotteryChoice->button(m_session->draws().lotteryChoice()))
            button->setChecked(true);
        return;
    }
    // Only a change of the choice selects the lottery; clicking the chosen one again does nothing.
    if (index == m_session->draws().lotteryChoice())
        return;
    m_session->report(DrawNavigation(*m_session).selectLottery(index));
    // The hits were counted on the other lottery's draws; without draws there are none to show.
    if (!m_session->draws().exists())
        m_session->tipBook().setHits({});
}

void MainWindow::editTip()
{
    if (refusedDuringRun())
        return;
    const int row = editSelectedTip(*m_session, selectedRow(tipsPage->tipList));
    if (row >= 0 && row < tipsPage->tipList->count())
        tipsPage->tipList->setCurrentRow(row);
}

void MainWindow::deleteAllTips()
{
    if (refusedDuringRun())
        return;
    lucenta::deleteAllTips(*m_session);
}

void MainWindow::undoLastTipChange()
{
    if (refusedDuringRun())
        return;
    undoTipChange(*m_session);
}

void MainWindow::chooseLuckyNumber()
{
    if (refusedDuringRun())
        return;
    askLuckyNumber(*m_session);
}

void MainWindow::toggleGeneration()
{
    // During another job the button is no stop and starts nothing.
    if (m_session->isRunning() && m_session->run() != Session::Run::Generating) {
        refusedDuringRun();
        return;
    }
    m_session->report(lucenta::toggleGeneration(*m_session));
}

void MainWindow::showGenerationState()
{
    const WindowTexts &texts = m_session->texts();
    // The session keeps the caption as its state; the button shows it in the window's language.
    const QString caption = texts.generateCaption();
    const QString shown = caption == GenerateCaption::start     ? tr("calculate Tips ")
                          : caption == GenerateCaption::running ? tr("Stop")
                          : caption == GenerateCaption::done    ? tr("calculate tips")
                          : caption == GenerateCaption::aborted ? tr("calculation tip")
                                                                : caption;
    if (tipsPage->generateButton->text() != shown)
        tipsPage->generateButton->setText(shown);
    // After a run that gave up, the tip list and the status text tell which test to relax.
    const QString summary = texts.rejectionSummary();
    tipsPage->tipList->setToolTip(summary);
    statusPanel2->setToolTip(summary);
    tipsPage->rejectionLine->setText(summary);
    tipsPage->rejectionLine->setVisible(!summary.isEmpty());
}

void MainWindow::sayRunWaits()
{
    // A modal window opened while a run works holds the run until it closes: the user is told.
    if (m_session->run() == Session::Run::Generating)
        m_session->texts().setStatusText(WindowTexts::Panel::Hint,
                                         tr("The calculation waits until this window is closed."));
}

void MainWindow::saveTipList()
{
    sayRunWaits();
    const QString path = FileDialogs::saveFileName(this, TipFile::filter(), TipFile::suffix(),
                                                   proposedTipFileName(*m_session));
    if (!path.isEmpty())
        m_session->report(saveTips(*m_session, path));
}

void MainWindow::loadTipList()
{
    if (refusedDuringRun())
        return;
    const QString path = FileDialogs::openFileName(this, TipFile::filter(), TipFile::suffix(), m_lastTipFile);
    // A cancelled dialog loads nothing, but the draw is still searched and the tips checked.
    openTipFile(path);
}

void MainWindow::openTipFile(const QString &path)
{
    if (!path.isEmpty())
        m_lastTipFile = path;
    m_session->report(loadTips(*m_session, path));
}

void MainWindow::printTipList()
{
    const auto path = printTips(*m_session);
    if (!m_session->report(path.outcome()).ok() || DesktopOpener::open(*path))
        return;
    // The file is written; only showing it failed.
    m_ui.showMessage(tr("No program could be started to show the printout. It is saved in:\n%1")
                         .arg(QDir::toNativeSeparators(*path)));
}

void MainWindow::evaluateTips()
{
    sayRunWaits();
    evaluate(*m_session);
}

void MainWindow::searchTipsInHistory()
{
    if (refusedDuringRun())
        return;
    const auto threshold = TipHistory::askThreshold(*m_session);
    if (!m_session->report(threshold.outcome()).ok())
        return;
    // The pass over the draws shows its progress and can be cancelled, as a backtest can. The hits
    // are shown after it, each with its message; the progress dialog is gone before the first.
    // The first message offers the remaining hits in one list instead of a box each.
    enum class Shown
    {
        EachInABox,
        InOneList,
        Skipped
    };
    Shown shown = Shown::EachInABox;
    QStringList hits;
    JobProgress progress(tr("DB search tips"), this, tr("DB search tips"));
    const auto result = TipHistory::search(
        *m_session, *threshold,
        [&](const DrawRecord &record) {
            progress.close();
            hits << TipHistory::hitMessage(record) + u"   "_s + DrawCaption::caption(record, 2, false);
            if (shown != Shown::EachInABox)
                return;
            // The draw on screen first, then the message that waits for the user.
            repaint();
            if (hits.size() > 1) {
                m_ui.showMessage(TipHistory::hitMessage(record));
                return;
            }
            const int choice = Dialogs::choose(this, TipHistory::hitMessage(record),
                                               {tr("OK"), tr("Show all hits in one list")});
            shown = choice == 0 ? Shown::EachInABox : choice == 1 ? Shown::InOneList : Shown::Skipped;
        },
        TipHistory::HitDisplay::EveryHit, progress.control());
    progress.close();
    m_session->report(result.outcome());
    if (shown == Shown::InOneList)
        Dialogs::showList(this, tr("DB search tips"),
                          tr("Draws with a hit of at least %1 numbers: %2")
                              .arg(ShownNumbers::count(*threshold), ShownNumbers::count(hits.size())),
                          hits);
}

void MainWindow::chartTipDistribution()
{
    TipHistory::showDistribution(*m_session);
}

void MainWindow::runActivationSteps()
{
    m_activatedOnce = true;
    // A box closed during a long job activates the window; its steps (a draw search, a statistic)
    // would move what the job reads.
    if (m_session->isRunning())
        return;
    activateSession(*m_session);
    showNoDrawsHint();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first display is an activation, also where no window manager hands the window the
    // focus (a bare X server); the window system's own activation that follows does not repeat it.
    if (!m_activatedOnce && !event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (!m_activatedOnce && isVisible())
                runActivationSteps();
        });
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Only a return from another window of the program is an activation: coming back from
        // another application must not replace the chart the user was looking at.
        m_activateOnReturn = QApplication::activeWindow() != nullptr;
        return;
    }
    // While a message box or another modal window of the program is still open, the window system
    // may hand this window the focus for a moment; the activation waits for the real return, or
    // its own message would stand on top of the one still open.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closing && m_activateOnReturn &&
        !QApplication::activeModalWidget())
        runActivationSteps();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int newHeight = height();
    const int lastHeight = m_session->state().lastHeight;
    if (lastHeight > 0 && newHeight != lastHeight) {
        scaleContents(static_cast<double>(newHeight) / lastHeight);
        m_session->updateState([newHeight](MainWindowState &state) { state.lastHeight = newHeight; });
    }
}

void MainWindow::scaleContents(double factor)
{
    // Layouts keep positions and sizes proportional; the fonts follow the height.
    QFont f = pages->font();
    f.setPointSizeF(f.pointSizeF() * factor);
    pages->setFont(f);
    // The banners' letters have a size of their own.
    for (VerticalBanner *banner : {tipsPage->leftBanner, tipsPage->rightBanner})
        banner->scaleBy(factor);
    // The status bar's texts grow with the pages', and its fixed widths with them.
    QFont status = statusBar()->font();
    status.setPointSizeF(status.pointSizeF() * factor);
    statusBar()->setFont(status);
    const double scale = m_style->scale(statusBar());
    statusPanel1->setFixedWidth(qRound(kResultPanelWidth * scale));
    updateProgress->setFixedWidth(qRound(kProgressWidth * scale));
    updateProgress->setMaximumHeight(qRound(kProgressHeight * scale));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    closeSession(*m_session);
    event->accept();
}

} // namespace lucenta

namespace lucenta {

namespace {
/// A report in a message box: its first lines, and how many more there are.
QString reportText(const QStringList &lines)
{
    constexpr qsizetype kShown = 30;
    if (lines.size() <= kShown)
        return lines.join(u'\n');
    return (lines.mid(0, kShown) << QCoreApplication::translate(
                                        "lucenta::MainWindow",
                                        "... and %1 more lines (lucenta-cli lists them all)")
                                        .arg(ShownNumbers::count(lines.size() - kShown)))
        .join(u'\n');
}
} // namespace

void MainWindow::connectMaintenance()
{
    connect(databasePage->deleteButton, &QPushButton::clicked, this, &MainWindow::deleteDrawsOfDate);
    connect(databasePage->insertEditButton, &QPushButton::clicked, this, &MainWindow::enterDraw);
    connect(databasePage->exportButton, &QPushButton::clicked, this, &MainWindow::exportDrawsOfDate);
    connect(databasePage->exportAllButton, &QPushButton::clicked, this, &MainWindow::exportAllDraws);
    connect(databasePage->checkFileButton, &QPushButton::clicked, this, &MainWindow::showIntegrityReport);
}

void MainWindow::deleteDrawsOfDate()
{
    if (refusedDuringRun())
        return;
    m_session->report(deleteShownDraws(*m_session));
}

void MainWindow::enterDraw()
{
    if (refusedDuringRun())
        return;
    m_session->report(insertEditDraw(*m_session));
}

void MainWindow::exportDrawsOfDate()
{
    const QString file = FileDialogs::saveFileName(this, tr("Text file (*.txt)"), u"txt"_s,
                                                   m_session->programDir() + u"Zahlen.txt"_s);
    if (file.isEmpty())
        return;
    m_session->report(exportDrawDate(*m_session, file).outcome());
}

void MainWindow::exportAllDraws()
{
    const QString file = FileDialogs::saveFileName(this, tr("Text file (*.txt);;CSV (*.csv)"), u"txt"_s,
                                                   m_session->programDir() + u"Zahlen.txt"_s);
    if (file.isEmpty())
        return;
    const auto form =
        file.endsWith(u".csv"_s, Qt::CaseInsensitive) ? DrawExport::Form::Csv : DrawExport::Form::Text;
    const auto written = exportDraws(*m_session, file, 0, std::numeric_limits<OleDate>::max(), form);
    if (m_session->report(written.outcome()).ok())
        Dialogs::information(this, tr("Draws exported: %1").arg(ShownNumbers::count(*written)));
}

void MainWindow::showIntegrityReport()
{
    const auto report = checkDrawFile(*m_session);
    if (m_session->report(report.outcome()).ok())
        Dialogs::information(this, reportText(report->lines()));
}

} // namespace lucenta
