// The file and format a save dialog's answer names: a typed extension of an
// offered format wins, otherwise the chosen file type adds its extension.

#include <QTest>
#include <vector>

#include "app/image_save_target.h"

using nexorin::ChartImageFormat;
using nexorin::ImageFilter;

// The data table stores its cells by meta type, so the enum is declared as one here, outside every
// namespace as the macro requires.
Q_DECLARE_METATYPE(ChartImageFormat)

namespace {
// The order carries meaning. The first entry is the fallback for an unknown filter, and the
// metafile has to stay last because kNoMetafile is this list without its final element.
const std::vector<ImageFilter> kAllFour = {{"SVG (*.svg)", ChartImageFormat::Svg},
                                           {"PDF (*.pdf)", ChartImageFormat::Pdf},
                                           {"PNG (*.png)", ChartImageFormat::Png},
                                           {"Windows Metafile (*.wmf)", ChartImageFormat::Wmf}};
// The drawing window offers no metafile.
const std::vector<ImageFilter> kNoMetafile(kAllFour.begin(), kAllFour.end() - 1);
}  // namespace

class TestImageSaveTarget : public QObject {
    Q_OBJECT
private slots:
    void target_data() {
        QTest::addColumn<bool>("withMetafile");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<ChartImageFormat>("format");
        // The extension matches without regard to case, and the path comes back as typed, with
        // ".PDF" left in capitals and the SVG filter ignored.
        QTest::newRow("typed extension wins") << true << "a.PDF"
                                              << "SVG (*.svg)"
                                              << "a.PDF" << ChartImageFormat::Pdf;
        QTest::newRow("filter adds its extension") << true << "a"
                                                   << "Windows Metafile (*.wmf)"
                                                   << "a.wmf" << ChartImageFormat::Wmf;
        // With the short list ".wmf" is no known extension, so it stays in the name and the chosen
        // filter appends its own, giving "a.wmf.png".
        QTest::newRow("an extension not offered is part of the name") << false << "a.wmf"
                                                                      << "PNG (*.png)"
                                                                      << "a.wmf.png" << ChartImageFormat::Png;
        // The empty filter equals no entry, so SVG is taken. The dot in "dir.d" belongs to the
        // directory and must not pass for an extension of "a".
        QTest::newRow("an unknown filter means the first") << false << "dir.d/a"
                                                           << ""
                                                           << "dir.d/a.svg" << ChartImageFormat::Svg;
    }
    void target() {
        QFETCH(bool, withMetafile);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, path);
        QFETCH(ChartImageFormat, format);
        // Both results come from one call, so a path and a format that disagree with each other
        // fail the row.
        const auto [gotPath, gotFormat] =
            nexorin::ImageSaveTarget(typed, filter, withMetafile ? kAllFour : kNoMetafile);
        QCOMPARE(gotPath, path);
        QCOMPARE(gotFormat, format);
    }

    void filterNamesKeepTheirOrder() {
        // The names must come in list order, since the dialog's choice is matched by these same
        // strings.
        QCOMPARE(nexorin::ImageFilterNames(kNoMetafile), (QStringList{"SVG (*.svg)", "PDF (*.pdf)", "PNG (*.png)"}));
    }
};

QTEST_MAIN(TestImageSaveTarget)
#include "test_image_save_target.moc"
