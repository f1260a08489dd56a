#pragma once
// A narrow bar beside a side panel. It cannot be dragged; its button hides
// the panel and shows it again.

#include <QWidget>

class QToolButton;

class CollapseSplitter : public QWidget {
    Q_OBJECT
public:
    CollapseSplitter(QWidget* panel, QWidget* parent = nullptr);

    QToolButton* Button() const { return button_; }
    bool IsCollapsed() const;
    void Toggle();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateArrow();

    QWidget* panel_;
    QToolButton* button_;
};
