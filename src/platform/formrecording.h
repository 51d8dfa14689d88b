#pragma once

#include "controls.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A copy of a form that a command can run on away from the window's thread.
// It answers the command's reads from the copy and keeps each change it makes,
// so that replay() makes the same calls, in the same order, on the real form.
class FormRecording
{
public:
    // Copies what `source` shows now; only the thread that owns `source` may call this.
    explicit FormRecording(const InvoiceForm &source);
    ~FormRecording();
    FormRecording(const FormRecording &) = delete;
    FormRecording &operator=(const FormRecording &) = delete;

    // The copy, for the command to run on.
    InvoiceForm form();
    // Makes the recorded changes on `target`.
    void replay(InvoiceForm &target) const;

private:
    using Change = std::function<void(InvoiceForm &)>;
    class Text;
    class Combo;
    class Rows;
    struct Controls;

    std::vector<Change> m_changes;
    std::unique_ptr<Controls> m_controls;
};

} // namespace platform
