#pragma once
// A column of bands with caption buttons. Clicking a band's caption collapses
// the band to the caption or expands it to show its contents again.

#include <QScrollArea>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

class Band : public QWidget {
    Q_OBJECT
public:
    Band(const QString& objectName, const QString& caption, int expandedHeight, QWidget* parent = nullptr);

    QWidget* Body() const { return body_; }
    QToolButton* CaptionButton() const { return caption_; }
    int ExpandedHeight() const { return expandedHeight_; }
    bool IsExpanded() const;
    void SetExpanded(bool expanded);

signals:
    void ExpandedChanged(bool expanded);

private:
    QToolButton* caption_;
    QWidget* body_;
    int expandedHeight_;
};

// The bands keep a fixed content width, or the width their controls need when
// that is more (a wider substitute font), so no control is ever cut. When
// they are taller than the container, it scrolls vertically and grows by the
// scroll bar's width, so the bar sits beside the bands instead of over them.
class BandContainer : public QScrollArea {
    Q_OBJECT
public:
    explicit BandContainer(int contentWidth, QWidget* parent = nullptr);
    void AddBand(Band* band);
    // The width the bands are given: the fixed width or what they need.
    int ContentWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitWidth();

    QVBoxLayout* column_;
    int contentWidth_;
};
