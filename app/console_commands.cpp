// Load Data File, Save Data File, Clear Output Console, and the console
// operations every other command uses.

#include <QLabel>

#include "app/console_edit.h"
#include "app/console_file.h"
#include "app/console_text_codec.h"
#include "app/main_window.h"
#include "network/atomic_file.h"
#include "network/console_text.h"

std::string TFMain::InputText() const { return std::string(input_->Bytes()); }

std::string_view TFMain::InputBytes() const { return input_->Bytes(); }

void TFMain::SetInputText(std::string crlfText) {
    if (crlfText == input_->Bytes()) return;  // unchanged text is not rewritten
    input_->SetBytes(std::move(crlfText));
}

void TFMain::AppendOutput(const std::string& text) {
    // One appended text may hold several console lines; a lone CR or LF in a
    // label breaks the line as well.
    output_->AppendBytes(nexorin::NormalizeLineBreaks(text));
}

void TFMain::SetStatusText(const QString& text) { statusText_->setText(text); }

QString TFMain::StatusText() const { return statusText_->text(); }

void TFMain::acLoadDataFileExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteOpen();
    if (!chosen) return;
    LoadIntoInput(*chosen);
}

void TFMain::LoadIntoInput(const QString& file) {
    // Nothing comes back when the file holds the console's text already.
    if (std::optional<std::string> text = ReadConsoleFile(LocalPath(file), InputBytes())) {
        SetInputText(std::move(*text));
    }
    loadedFile_ = file;
    loadedRevision_ = input_->Revision();
}

void TFMain::acSaveDataFileExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteSave();
    if (!chosen) return;
    nexorin::WriteFileAtomically(LocalPath(*chosen), InputBytes());
}

void TFMain::acClearOutputExecute() { output_->clear(); }
