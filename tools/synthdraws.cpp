// Writes a seeded synthetic draw history:
//   synthdraws --lottery ontario --draws 20000 --seed 7 --first 01.01.1997 --out Orvanto.dat
#include "SyntheticHistory.h"
#include "common/Formats.h"
#include "draws/DrawFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace lucenta;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes a seeded synthetic draw file."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"lottery"_s, u"atlantic (one draw a day) or ontario (Midday and evening)."_s, u"LOTTERY"_s,
         u"ontario"_s},
        {u"draws"_s, u"Number of draws."_s, u"N"_s, u"1000"_s},
        {u"seed"_s, u"Random seed."_s, u"SEED"_s, u"1"_s},
        {u"first"_s, u"Date of the first draw."_s, u"dd.mm.yyyy"_s, u"01.01.2000"_s},
        {u"out"_s, u"File to write."_s, u"FILE"_s},
    });
    parser.process(app);
    QTextStream err(stderr);
    const QString lottery = parser.value(u"lottery"_s);
    bool drawsOk = false;
    bool seedOk = false;
    const int draws = parser.value(u"draws"_s).toInt(&drawsOk);
    const quint32 seed = parser.value(u"seed"_s).toUInt(&seedOk);
    const auto first = Formats::parseDate(parser.value(u"first"_s));
    // Any bad input prints the help text to stderr and exits with code 2. The lottery name must
    // match exactly and is case-sensitive, a count that fails to parse or is negative is rejected
    // while zero passes, and --out has no default so it must be given.
    if ((lottery != u"atlantic"_s && lottery != u"ontario"_s) || !drawsOk || draws < 0 || !seedOk || !first ||
        !parser.isSet(u"out"_s)) {
        err << parser.helpText();
        return 2;
    }
    // The check above leaves only two possible names, so anything other than "atlantic" here is
    // "ontario".
    const auto history = syntheticHistory(lottery == u"atlantic"_s ? Lottery::Atlantic : Lottery::Ontario,
                                          draws, seed, *first);
    // A failed write prints the failure message and exits with code 1, which keeps file errors
    // apart from usage errors (2).
    if (const auto written = DrawFile::write(parser.value(u"out"_s), history); !written) {
        err << written.failure().message() << Qt::endl;
        return 1;
    }
    return 0;
}
