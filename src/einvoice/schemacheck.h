#pragma once

#include "einvoice/einvoice.h"

#include <QByteArray>
#include <QStringList>

// The XML schema of each syntax, built into the program: the last check of
// every e-invoice before it is written or attached, so that no fault of a
// writer ever leaves the program as an invoice.
namespace einvoice {

// What the schema of `syntax` (CII D16B, UBL 2.1 Invoice) finds wrong in
// `xml`, first problem first, each "line 12: <libxml2's text>"; empty when the
// document is valid. A document that is not well-formed XML, or that declares
// a document type (DOCTYPE), fails. Nothing is read but `xml` and the built-in
// schemas: no file, no network, no entity is ever loaded. Each schema is
// compiled on its first use and kept for the rest of the process; safe to
// call from several threads.
QStringList schemaProblems(const QByteArray &xml, Syntax syntax);

// "CII D16B", "UBL 2.1": how messages name the schema of `syntax`.
QString schemaName(Syntax syntax);

} // namespace einvoice
