#pragma once

class QPrinter;

namespace platform {

// Shows the print dialog for `printer`, which it sets up as the user chooses;
// tests substitute a scripted stand-in. false is cancel.
class PrintDialogBackend
{
public:
    virtual ~PrintDialogBackend() = default;
    virtual bool run(QPrinter &printer) = 0;
};

} // namespace platform
