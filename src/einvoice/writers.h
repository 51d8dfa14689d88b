#pragma once

#include "einvoice/einvoice.h"

#include <QByteArray>

// The writers of the two syntaxes: each turns the same value into a UTF-8 XML
// document. They write what the value holds and leave out what is empty;
// missingFacts says beforehand whether that is all a profile requires.
namespace einvoice {

// A UN/CEFACT CII D16B rsm:CrossIndustryInvoice. Peppol is UBL only: error 5.
QByteArray ciiXml(const EInvoice &invoice, Profile profile);

// An OASIS UBL 2.1 Invoice.
QByteArray ublXml(const EInvoice &invoice, Profile profile);

// ciiXml or ublXml by `syntax`.
QByteArray eInvoiceXml(const EInvoice &invoice, Syntax syntax, Profile profile);

} // namespace einvoice
