<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>BacktestProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backtest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabasePage</name>
    <message>
        <source>No draws yet: &lt;a href=&quot;update&quot;&gt;update&lt;/a&gt; from the results site, &lt;a href=&quot;import&quot;&gt;import&lt;/a&gt; a file or &lt;a href=&quot;paste&quot;&gt;paste&lt;/a&gt; a results table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionPageBuilder</name>
    <message>
        <source>alle Tage verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnabend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein alle Tage verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>... and %1 more lines (lucenta-cli lists them all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::BacktestResultView</name>
    <message>
        <source>Hits: backtest against chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winnings: backtest against random tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pays nothing for tips of %2 numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, stake %2: won %3 of %4 staked; random tips %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backtest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hits per tip and draw (%1 pairs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (p-value %2 against %3 sets of random tips; hits: %4 percentile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this backtest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>winnings per $1 stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random sets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::ChartPage</name>
    <message>
        <source>Cross sum </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::ChartView</name>
    <message>
        <source>chance band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected by chance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::DatabasePage</name>
    <message>
        <source>update database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a results table from the clipboard (Ctrl+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert/edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import draws from a results table: a text, CSV or TSV file (or drop it on the window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export every draw to a text or CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the draw file for gaps, repeats and damaged records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pairs seeking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical analysis of the parameters starting with the selected date above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip calculate and test how successful this would have until today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip calculate and test the success of each in the next drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical analysis start date above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test often occur as the numbers drawn in each of the next draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test how often the numbers appear in each of the next draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test as often occur in the numbers of each of the next contraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test how often the numbers appear in the next 3 drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test how often the numbers appear in the last 3 drawings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::DateField</name>
    <message>
        <source>Previous year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (dd.mm.yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is before the earliest date, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is after the latest date, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::ImportPreviewDialog</name>
    <message>
        <source>Draws to add: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Midday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> evening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1%2: %3 (line %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines skipped and rejected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1: %2 draws to add, %3 lines skipped (%4 already stored), %5 rejected (%6 in conflict with stored draws).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing will be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OK writes them, Cancel writes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::InternetOptionsPage</name>
    <message>
        <source>Proxy-Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porxy-Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme and host of the site whose monthly pages the update reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the window, from the next start of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot; style=&quot;color:blue; font-weight:bold;&quot;&gt;%2&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For updates and the latest version is available from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current draws and rates from Ontario Daily Keno see:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current draws and rates from Atlantic Keno see:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More programs by Quandor software can be found at:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::KenoTipsPage</name>
    <message>
        <source>Keno Lottery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keno Atlantic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ontario Daily Keno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete before calculating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>properly             </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers per Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips per ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wieviele Tipps wollen Sie berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0. tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung und Ermittlung der Gewinnsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What chance and the payout table give a ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB search tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calculate Tips </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::OddsDialog</name>
    <message>
        <source>Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return: what a $1 ticket gives back on average. Edge: what the lottery keeps. Any prize: the odds that the ticket wins something.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize: what a $1 ticket wins with this many hits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every draw is chance: no statistic of past draws changes these odds. The lottery keeps the edge of every dollar staked, on average.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the odds of a $1 ticket</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::OptionsPage</name>
    <message>
        <source>statistical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ticket optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mathematically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>general</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::TForm1</name>
    <message>
        <source>Backtest cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaying the draws with %1 sets of random tips ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comparison with random tips was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw tables (*.csv *.txt *.tsv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no text. Copy a table of draws (from a results page or a spreadsheet) and paste again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates such as &quot;%1&quot; read as day/month and as month/day alike. How are they written?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day first (dd/mm/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month first (mm/dd/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing draws from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws added: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandor&apos;s Lucenta  Canada  2-10 of 70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keno-Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating the lottery numbers from the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Tips calculated in a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the file of a Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB search tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set lucky number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numbers of the selected editing tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change of the tip list (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of numbers drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of cross sums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pairs of which was drawn. Below is the first number of the pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often triple what was drawn. Below is the first number of the three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often which of four was drawn. Below is the first number of the four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which number was not drawn the longest?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start Tips calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the chosen date starts the evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdatei (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdatei (*.txt);;CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lucenta::TForm6</name>
    <message>
        <source>Speichern der Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden der Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>evening draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midday draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which draw of the date the numbers are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werteliste (*.hlw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
