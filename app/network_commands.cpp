// Create Network From Input and Save Network to File.

#include "app/console_text_codec.h"
#include "app/main_window.h"
#include "network/create_from_input.h"
#include "network/messages.h"
#include "network/pajek_writer.h"

void TFMain::acCreateNetworkFromInputExecute() {
    nexorin::CreateNetworkFromInput(InputText(), graph_, [this](const std::string& line) { AppendOutput(line); });
    SetStatusText(QString::fromLatin1(nexorin::messages::kDone));
}

void TFMain::acSaveNetworkExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteSave();
    if (!chosen) return;
    nexorin::SaveNetworkToFile(graph_, LocalPath(*chosen));
}
