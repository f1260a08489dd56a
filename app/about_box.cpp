#include "app/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/fonts.h"
#include "app/window_texts.h"

TFAbout::TFAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("TFAbout");
    setWindowTitle("About Nexorin");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(424, 222);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);

    auto* title = new QLabel(kAboutTitle, this);
    title->setObjectName("lbTitle");
    title->setFont(ArialFont(27, true));
    title->setStyleSheet("color: red;");
    layout->addWidget(title);

    const QString credits[3] = {
        "Developed by " + QString::fromUtf8(kAuthorName),
        "Networks: random, scale-free, biological",
        "Built with Qt Widgets and Qt Charts",
    };
    for (int i = 0; i < 3; ++i) {
        auto* line = new QLabel(credits[i], this);
        line->setObjectName(QString("lbCredits%1").arg(i + 1));
        line->setFont(ArialFont(19, true));
        layout->addWidget(line);
    }
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton("CONTINUE", this);
    ok->setObjectName("btContinue");
    QFont bold = ok->font();
    bold.setBold(true);
    ok->setFont(bold);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}
