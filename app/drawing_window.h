#pragma once
// The window Graph > Draw Network opens: the drawing of the network that was
// in memory then (it keeps its own copy of what it shows), a choice of plane
// for a 3D drawing, Reset View, Save Drawing As..., what is drawn and how it
// was placed, and the vertex under the mouse or highlighted.

#include <QWidget>
#include <memory>

#include "drawing/network_drawing.h"

class FigureSizeWidget;
class NetworkView;
class QComboBox;
class QFileDialog;
class QLabel;
class QPushButton;
class TFMain;

class TFDrawing : public QWidget {
    Q_OBJECT
public:
    // owner runs the window's commands (errors go to its error box) and its
    // dialogs; title names the network.
    TFDrawing(std::shared_ptr<const nexorin::NetworkDrawing> drawing, const QString& title, TFMain& owner);

    NetworkView* View() const { return view_; }

    // Save Drawing As...: asks for a file and a figure size and saves.
    void SaveDrawingAs();

private:
    void ShowVertexText();

    TFMain& owner_;
    NetworkView* view_;
    QComboBox* cbView_ = nullptr;
    QPushButton* btResetView_;
    QPushButton* btSaveDrawing_;
    QLabel* lbSummary_;
    QLabel* lbVertex_;
    QFileDialog* dlgSaveDrawing_;
    FigureSizeWidget* figureSize_;
    QString hovered_;
    QString highlighted_;
};
