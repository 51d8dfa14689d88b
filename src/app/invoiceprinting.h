#pragma once

#include "invoice/htmlinvoice.h"
#include "pdf/pdfrenderer.h"

#include <QByteArray>

class QPrinter;

// Prints the filled invoice on `printer` as its dialog left it: its paper and
// margins where the template sets none, its page range. A PDF printer gets the
// renderer's PDF itself, so text stays text; a real printer gets each page as
// a picture (paintPdfPages).
void printInvoice(const invoice::FilledInvoice &invoice, QPrinter &printer, pdf::Renderer &renderer);

// Paints every page of `pdf` on `printer`, one sheet each, as a picture at the
// printer's resolution (at most 300 dpi), fitted to the paper.
void paintPdfPages(const QByteArray &pdf, QPrinter &printer, pdf::Renderer &renderer);
