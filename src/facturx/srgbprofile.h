#pragma once

#include <QByteArray>

namespace facturx {

// The sRGB ICC profile of the output intent, built into the program so that
// making a PDF/A file reads no file but the invoice's own.
QByteArray srgbProfile();

} // namespace facturx
