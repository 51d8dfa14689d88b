// The schema check every e-invoice passes before it is written: the first
// call (the schema compiled) and the median time of one document after it,
// from batches of 100.
// Usage: schemacheck_bench FILE.xml cii|ubl [BATCHES]   (an XML the program wrote)

#include "bench/median.h"
#include "einvoice/schemacheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: schemacheck_bench FILE.xml cii|ubl [BATCHES]\n");
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QByteArray xml = file.readAll();
    const einvoice::Syntax syntax =
        args.at(2) == QLatin1String("ubl") ? einvoice::Syntax::Ubl : einvoice::Syntax::Cii;
    const int batches = args.size() > 3 ? args.at(3).toInt() : 20;

    QElapsedTimer timer;
    timer.start();
    QStringList problems = einvoice::schemaProblems(xml, syntax);
    const double first = double(timer.nsecsElapsed()) / 1e6;
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "not valid: %s\n", qPrintable(problems.first()));
        return 1;
    }
    std::vector<double> perDocument;
    for (int b = 0; b < batches; ++b) {
        timer.restart();
        for (int i = 0; i < 100; ++i)
            problems = einvoice::schemaProblems(xml, syntax);
        perDocument.push_back(double(timer.nsecsElapsed()) / 1e3 / 100);
    }
    std::printf("%s %s (%lld bytes): first call %.1f ms (schema compiled), then %.0f us a document\n",
                qPrintable(einvoice::schemaName(syntax)), qPrintable(args.at(1)), qlonglong(xml.size()),
                first, median(perDocument));
    return 0;
}
