#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class QPushButton;

// The invoice as it will print and export: one picture per page, and the
// buttons to print it, export it or close the window. Built afresh each time.
class frmPreview : public QDialog
{
    Q_OBJECT
public:
    frmPreview(const QList<QImage> &pages, QWidget *parent = nullptr);

    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExportPdf = nullptr;
    QPushButton *cmdClose = nullptr;
};
