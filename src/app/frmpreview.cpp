#include "app/frmpreview.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

frmPreview::frmPreview(const QList<QImage> &pages, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Preview Invoice"));

    auto *sheets = new QWidget;
    sheets->setObjectName(QStringLiteral("sheets"));
    auto *sheetLayout = new QVBoxLayout(sheets);
    sheetLayout->setSpacing(12);
    QSize largest;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        auto *sheet = new QLabel;
        sheet->setObjectName(QStringLiteral("page%1").arg(i + 1));
        sheet->setPixmap(QPixmap::fromImage(pages[i]));
        sheet->setFrameShape(QFrame::Box);
        sheetLayout->addWidget(sheet, 0, Qt::AlignHCenter);
        largest = largest.expandedTo(pages[i].deviceIndependentSize().toSize());
    }

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pages"));
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setWidget(sheets);
    scroll->setAlignment(Qt::AlignHCenter);

    cmdPrint = new QPushButton(QStringLiteral("Print..."));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExportPdf = new QPushButton(QStringLiteral("Export PDF..."));
    cmdExportPdf->setObjectName(QStringLiteral("cmdExportPdf"));
    cmdClose = new QPushButton(QStringLiteral("Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExportPdf);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);

    // A whole page wide and as tall as the screen allows.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() * 9 / 10 : QSize(1000, 800);
    const int chrome = 4 * layout->contentsMargins().left() + scroll->verticalScrollBar()->sizeHint().width();
    resize(std::min(largest.width() + 2 * chrome, available.width()),
           std::min(largest.height() + 4 * chrome, available.height()));
}
