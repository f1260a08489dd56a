#pragma once
// Runs a long piece of command logic on a worker thread while the window
// waits. Texts the logic appends reach the output console in order, on the
// window's thread. When the work lasts longer than half a second a busy
// progress dialog with Cancel appears; Cancel raises the cancellation flag
// the logic polls, and the work ends with CommandCancelled.

#include <QString>
#include <atomic>
#include <functional>
#include <string>

#include "network/console_text.h"

class QWidget;

// Shows work in progress; the name lets tests find it.
inline constexpr const char* kProgressDialogName = "dlgProgress";

// Returns when work has ended. An exception that left work (CommandCancelled
// after Cancel) is raised again here, after every text it appended has been
// handed to appendOnWindow. work must touch nothing the window uses. When
// work tells its progress in percent (0 to 100), the dialog shows it as a bar
// instead of a busy indicator.
void RunInBackground(QWidget* parent, const QString& caption,
                     const std::function<void(const nexorin::AppendLine&)>& work,
                     const nexorin::AppendLine& appendOnWindow, const std::atomic<int>* percent = nullptr);
