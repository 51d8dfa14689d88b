#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QSet>

class QLabel;
class QPushButton;
class QScrollArea;

// The invoice as it will print and export, one picture per page, and the
// buttons to print it, export it or close the window. Built afresh each time.
// Only the pages in view and a few beside them hold a picture: the others are
// empty sheets of the same size, asked for (pageWanted) as they come into view
// and given back (showPage), and let go once they are out of it again, so the
// memory stays the same for 10 pages or 1,000.
class frmPreview : public QDialog
{
    Q_OBJECT
public:
    // How many pages beside those in view are asked for and kept.
    static constexpr int PagesAhead = 2;

    // `first` is page 1's picture: every page gets a sheet of its size.
    frmPreview(int pageCount, const QImage &first, QWidget *parent = nullptr);

    // The picture of `page` (0-based), kept while the page is near the view;
    // a null picture shows `problem` on its sheet instead.
    void showPage(int page, const QImage &picture, const QString &problem = QString());

    int pageCount() const { return int(m_sheets.size()); }
    // How many pages hold a picture now.
    int picturesHeld() const;

    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExportPdf = nullptr;
    QPushButton *cmdClose = nullptr;

signals:
    void pageWanted(int page);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The pages near the view get asked for; those further off let go.
    void followView();
    bool nearView(int page) const;

    QScrollArea *m_scroll = nullptr;
    QList<QLabel *> m_sheets;
    QSet<int> m_asked;
    int m_sheetTop = 0;   // where the first sheet starts
    int m_sheetPitch = 1; // from one sheet's top to the next one's
    int m_firstNear = 0;
    int m_lastNear = 0;
};
