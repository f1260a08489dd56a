/*
 * Lays out a window round one network drawing and connects its controls to the view. The view's
 * hover and highlight signals are kept as two texts, from which ShowVertexText picks what the
 * bottom line says. The save button goes through the owner's RunCommand to SaveDrawingAs, which
 * asks for a file and saves the scene and frame the view holds at that moment. The widgets and the
 * save dialog are children of the window, so Qt deletes them with it.
 */
#include "app/drawing_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "app/console_text_codec.h"
#include "app/drawing_accessible.h"
#include "app/drawing_image.h"
#include "app/figure_size_widget.h"
#include "app/image_save_target.h"
#include "app/main_window.h"
#include "app/network_view.h"
#include "app/window_texts.h"

namespace {
using nexorin::ChartImageFormat;

// One table gives the dialog its filter names and is used again to settle the format when saving.
// The first entry is the one selected at the start.
constexpr nexorin::ImageFilter kDrawingFilters[] = {
    {"SVG (*.svg)", ChartImageFormat::Svg},
    {"PDF (*.pdf)", ChartImageFormat::Pdf},
    {"PNG (*.png)", ChartImageFormat::Png},
};

constexpr const char* kHint = "Drag to move, wheel to zoom, click a vertex to highlight its neighbours";
constexpr const char* kTurnHint =
    "Drag to turn (Shift+drag or the right button to move), wheel to zoom, click a vertex to highlight its "
    "neighbours";

QString PlacementText(const nexorin::NetworkDrawing& drawing) {
    if (drawing.placement == nexorin::Placement::kCoordinates) {
        return drawing.dimensions == 3 ? "at the vertices' 3D coordinates" : "at the vertices' coordinates";
    }
    return QString("placed by igraph's Fruchterman-Reingold layout, seed %1").arg(nexorin::kLayoutSeed);
}
}  // namespace

TFDrawing::TFDrawing(std::shared_ptr<const nexorin::NetworkDrawing> drawing, const QString& title, TFMain& owner)
    : QWidget(&owner, Qt::Window), owner_(owner) {
    InstallDrawingAccessibility();
    setObjectName("TFDrawing");
    // Closing destroys the window, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString("%1 - Network Drawing: %2").arg(kApplicationTitle, title));
    // This and the summary read the drawing before it is moved into the view below; the order must
    // stay.
    const bool spatial = drawing->dimensions == 3;
    const QString summary = LogicText(nexorin::DrawingSummary(*drawing)) + ", " + PlacementText(*drawing);

    view_ = new NetworkView(std::move(drawing), this);
    btResetView_ = new QPushButton("&Reset View", this);
    btResetView_->setObjectName("btResetView");
    btResetView_->setToolTip("Shows the whole drawing (also the 0 key)");
    btSaveDrawing_ = new QPushButton("&Save Drawing As\u2026", this);
    btSaveDrawing_->setObjectName("btSaveDrawing");
    btSaveDrawing_->setToolTip("Saves the drawing as SVG, PDF or PNG");
    lbSummary_ = new QLabel(summary, this);
    lbSummary_->setObjectName("lbDrawingSummary");
    lbSummary_->setWordWrap(true);
    lbVertex_ = new QLabel(spatial ? kTurnHint : kHint, this);
    lbVertex_->setObjectName("lbVertex");
    lbVertex_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* controls = new QHBoxLayout;
    // A flat drawing gets no choice of plane, and cbView_ stays null.
    if (spatial) {
        cbView_ = new QComboBox(this);
        cbView_->setObjectName("cbDrawingView");
        const std::pair<const char*, nexorin::DrawingPlane> planes[] = {
            {"Turned", nexorin::DrawingPlane::kTurned},
            {"x-y plane", nexorin::DrawingPlane::kXY},
            {"x-z plane", nexorin::DrawingPlane::kXZ},
            {"y-z plane", nexorin::DrawingPlane::kYZ},
        };
        // Each item carries its plane as data, and the handler reads that, not the index, so the
        // entries can be reordered freely.
        for (const auto& [caption, plane] : planes) cbView_->addItem(caption, static_cast<int>(plane));
        auto* label = new QLabel("&View:", this);
        label->setObjectName("lbDrawingView");
        label->setBuddy(cbView_);
        cbView_->setAccessibleName("View");
        controls->addWidget(label);
        controls->addWidget(cbView_);
        // Connected only after the items are in, because adding the first one changes the current
        // index and would run the handler early.
        connect(cbView_, &QComboBox::currentIndexChanged, this, [this] {
            view_->SetPlane(static_cast<nexorin::DrawingPlane>(cbView_->currentData().toInt()));
            // The hint goes by the plane the scene now has, not by the entry picked.
            lbVertex_->setText(view_->Scene().plane == nexorin::DrawingPlane::kTurned ? kTurnHint : kHint);
        });
    }
    controls->addWidget(btResetView_);
    controls->addWidget(btSaveDrawing_);
    controls->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(view_, 1);
    layout->addWidget(lbSummary_);
    layout->addWidget(lbVertex_);

    connect(btResetView_, &QPushButton::clicked, view_, &NetworkView::ResetView);
    // Saving throws when the file cannot be created; RunCommand takes the error to the owner's
    // error box.
    connect(btSaveDrawing_, &QPushButton::clicked, this, [this] { owner_.RunCommand([this] { SaveDrawingAs(); }); });
    // An empty text means that no vertex is under the mouse any more.
    connect(view_, &NetworkView::HoverChanged, this, [this](const QString& text) {
        hovered_ = text;
        ShowVertexText();
    });
    connect(view_, &NetworkView::HighlightChanged, this, [this](const QString& text) {
        highlighted_ = text;
        ShowVertexText();
    });

    const QStringList filters = nexorin::ImageFilterNames(kDrawingFilters);
    dlgSaveDrawing_ = new QFileDialog(this, "Save Drawing As");
    dlgSaveDrawing_->setObjectName("dlgSaveDrawing");
    dlgSaveDrawing_->setAcceptMode(QFileDialog::AcceptSave);
    dlgSaveDrawing_->setFileMode(QFileDialog::AnyFile);
    dlgSaveDrawing_->setNameFilters(filters);
    dlgSaveDrawing_->selectNameFilter(filters.front());
    // The figure's size goes below the file name, as in Save Chart As....
    dlgSaveDrawing_->setOption(QFileDialog::DontUseNativeDialog);
    figureSize_ = new FigureSizeWidget(dlgSaveDrawing_);
    // The widget goes into a new row after the last, across all columns. Should the layout be no
    // grid, it is not placed in it.
    if (auto* grid = qobject_cast<QGridLayout*>(dlgSaveDrawing_->layout())) {
        grid->addWidget(figureSize_, grid->rowCount(), 0, 1, grid->columnCount());
    }

    resize(nexorin::kDrawingPictureWidth, nexorin::kDrawingPictureHeight);
    // Keys go to the view from the start, so the 0 key works without a click first.
    view_->setFocus();
}

void TFDrawing::ShowVertexText() {
    // The vertex under the mouse comes first; then the highlighted one.
    if (!hovered_.isEmpty()) {
        lbVertex_->setText(hovered_);
    } else if (!highlighted_.isEmpty()) {
        lbVertex_->setText(highlighted_);
    } else {
        lbVertex_->setText(view_->Scene().plane == nexorin::DrawingPlane::kTurned ? kTurnHint : kHint);
    }
}

void TFDrawing::SaveDrawingAs() {
    // Passed anew at each save, since the window may have been resized since the last one.
    figureSize_->SetScreenSize(view_->size());
    const std::optional<QString> chosen = owner_.Dialogs().Execute(*dlgSaveDrawing_);
    // Cancelled: nothing is written.
    if (!chosen) return;
    const auto [path, format] =
        nexorin::ImageSaveTarget(*chosen, dlgSaveDrawing_->selectedNameFilter(), kDrawingFilters);
    // The view's size serves as the picture's own size, so the saved frame matches what is on
    // screen unless another figure size was chosen.
    nexorin::SaveDrawingImage(view_->Scene(), view_->Frame(), view_->size(), path, format, figureSize_->Size());
}
