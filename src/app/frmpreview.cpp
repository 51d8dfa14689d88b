/*
 * Shows the pages as a scrolling column of sheets while holding pictures only for those near the
 * view. The constructor makes one fixed-size label per page from the first picture, so the scroll
 * range is right before the other pages arrive. Scrolling, showing and resizing all lead to
 * followView, which clears distant sheets and emits pageWanted for blank near ones. The answer
 * comes back through showPage, and m_asked holds the pages still waiting for one.
 */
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

#include <algorithm>

frmPreview::frmPreview(int pageCount, const QImage &first, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Preview Invoice"));

    auto *sheets = new QWidget;
    sheets->setObjectName(QStringLiteral("sheets"));
    auto *sheetLayout = new QVBoxLayout(sheets);
    sheetLayout->setSpacing(12);
    const QSize pageSize = first.deviceIndependentSize().toSize();
    // At least one sheet, even for a count of 0: the first picture and the pitch below need it.
    for (int i = 0; i < std::max(pageCount, 1); ++i) {
        auto *sheet = new QLabel;
        sheet->setObjectName(QStringLiteral("page%1").arg(i + 1));
        sheet->setFrameShape(QFrame::Box);
        sheet->setAlignment(Qt::AlignCenter);
        sheet->setWordWrap(true);
        // The frame around the picture, as a label with a pixmap sizes itself.
        sheet->setFixedSize(pageSize + QSize(2, 2) * sheet->frameWidth());
        sheetLayout->addWidget(sheet, 0, Qt::AlignHCenter);
        m_sheets.append(sheet);
    }
    m_sheets.first()->setPixmap(QPixmap::fromImage(first));
    m_sheetTop = sheetLayout->contentsMargins().top();
    // From one sheet's top to the next; at least 1 because followView divides by it.
    m_sheetPitch = std::max(1, m_sheets.first()->height() + sheetLayout->spacing());

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("pages"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(sheets);
    m_scroll->setAlignment(Qt::AlignHCenter);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmPreview::followView);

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
    layout->addWidget(m_scroll);
    layout->addLayout(buttons);

    // A whole page wide and as tall as the screen allows.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() * 9 / 10 : QSize(1000, 800);
    const int chrome =
        4 * layout->contentsMargins().left() + m_scroll->verticalScrollBar()->sizeHint().width();
    resize(std::min(pageSize.width() + 2 * chrome, available.width()),
           std::min(pageSize.height() + 4 * chrome, available.height()));
}

// The request is struck off even when the answer is dropped, so a page scrolled away meanwhile can
// be asked for again on its return.
void frmPreview::showPage(int page, const QImage &picture, const QString &problem)
{
    m_asked.remove(page);
    if (page < 0 || page >= m_sheets.size() || !nearView(page))
        return;
    // The problem text counts as shown in followView, so a failed page is retried only after it
    // has left the near range and been cleared.
    if (picture.isNull())
        m_sheets[page]->setText(QStringLiteral("Page %1 could not be drawn: %2").arg(page + 1).arg(problem));
    else
        m_sheets[page]->setPixmap(QPixmap::fromImage(picture));
}

int frmPreview::picturesHeld() const
{
    return int(std::count_if(m_sheets.cbegin(), m_sheets.cend(),
                             [](const QLabel *sheet) { return !sheet->pixmap().isNull(); }));
}

void frmPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    followView();
}

void frmPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    followView();
}

bool frmPreview::nearView(int page) const
{
    return page >= m_firstNear && page <= m_lastNear;
}

void frmPreview::followView()
{
    // The sheets the view shows, all as tall as the first.
    const int top = m_scroll->verticalScrollBar()->value() - m_sheetTop;
    const int bottom = top + m_scroll->viewport()->height();
    const int lastPage = int(m_sheets.size()) - 1;
    // With a pitch of 1000, a top of 2100 and a viewport 800 high, 2100 / 1000 and 2900 / 1000
    // both give sheet 2. The clamp covers the margins above the first sheet and below the last.
    const int first = std::clamp(top / m_sheetPitch, 0, lastPage);
    const int last = std::clamp(bottom / m_sheetPitch, first, lastPage);
    m_firstNear = std::max(0, first - PagesAhead);
    m_lastNear = std::min(lastPage, last + PagesAhead);
    for (int page = 0; page < m_sheets.size(); ++page) {
        QLabel *sheet = m_sheets[page];
        const bool shown = !sheet->pixmap().isNull() || !sheet->text().isEmpty();
        if (!nearView(page)) {
            // Drops picture or text alike; the fixed size keeps the column from shifting.
            if (shown)
                sheet->clear();
        } else if (!shown && !m_asked.contains(page)) {
            // Noted before the signal: a slot that answers at once through showPage removes the
            // entry again, whereas inserting afterwards would leave the page marked as waiting.
            m_asked.insert(page);
            emit pageWanted(page);
        }
    }
}
