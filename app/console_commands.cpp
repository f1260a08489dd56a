// Load Data File, Save Data File, Clear Output Console, and the console
// operations every other command uses.

#include <QLabel>
#include <QPlainTextEdit>

#include "app/console_text_codec.h"
#include "app/main_window.h"
#include "network/atomic_file.h"
#include "network/console_text.h"

std::string TFMain::InputText() const { return ConsoleBytes(*input_); }

void TFMain::SetInputText(const std::string& crlfText) {
    if (crlfText == InputText()) return;  // unchanged text is not rewritten
    input_->setPlainText(ConsoleTextFromBytes(crlfText));
}

void TFMain::AppendOutput(const std::string& text) {
    // One appended text may hold several console lines.
    const std::vector<std::string> lines = nexorin::ConsoleLinesOf(text);
    QString joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += u'\n';
        joined += LogicText(lines[i]);
    }
    output_->appendPlainText(joined);
}

void TFMain::SetStatusText(const QString& text) { statusText_->setText(text); }

QString TFMain::StatusText() const { return statusText_->text(); }

void TFMain::acLoadDataFileExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteOpen();
    if (!chosen) return;
    const std::string bytes = nexorin::ReadWholeFile(LocalPath(*chosen));
    SetInputText(nexorin::NormalizeLineBreaks(bytes));
}

void TFMain::acSaveDataFileExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteSave();
    if (!chosen) return;
    nexorin::WriteFileAtomically(LocalPath(*chosen), InputText());
}

void TFMain::acClearOutputExecute() { output_->clear(); }
