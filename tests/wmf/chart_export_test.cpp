// A real chart view saved as a metafile and read back by libwmf's wmf2svg
// and wmf2gd, players written independently of this code.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "chart_fixture.h"
#include "metafile_checker.h"
#include "wmf/wmf_file.h"
#include "wmf/wmf_paint_engine.h"

namespace nexorin::wmf {
namespace {

using test_support::CheckMetafile;
using test_support::MakeChart;
using test_support::SaveChart;
using test_support::ViewPosition;

const QString kTitle = "Random Graph (500 nodes, m = 6)";

std::string ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

struct Svg {
    double width = 0, height = 0;
    std::vector<std::vector<QPointF>> redLines;  // each from its start to its end
    int polylines = 0;
    QString text;
};

Svg ConvertToSvg(const QString& wmfPath) {
    const QString svgPath = wmfPath + ".svg";
    QProcess process;
    process.start("wmf2svg", {"-o", svgPath, wmfPath});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile file(svgPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    Svg svg;
    svg.text = QString::fromLatin1(file.readAll());
    const auto size = QRegularExpression(R"re(<svg width="([\d.]+)" height="([\d.]+)")re").match(svg.text);
    svg.width = size.captured(1).toDouble();
    svg.height = size.captured(2).toDouble();
    svg.polylines = static_cast<int>(svg.text.count("<polyline"));
    // A line-to is drawn as a line from the current position.
    const QRegularExpression line(
        R"re(<line\s+x1="([-\d.]+)"\s+y1="([-\d.]+)"\s+x2="([-\d.]+)"\s+y2="([-\d.]+)"\s*style="([^"]*)")re");
    for (const auto& match : line.globalMatch(svg.text)) {
        if (!match.captured(5).contains("stroke:red")) continue;
        svg.redLines.push_back({QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())});
    }
    return svg;
}

std::vector<QPointF> DecayingSeries(int count) {
    std::vector<QPointF> points;
    for (int i = 1; i <= count; ++i) points.emplace_back(i, 1.0 + 1000.0 / i + (i % 7));
    return points;
}

struct ExportCase {
    const char* name;
    int points;
    bool logarithmic;
};

// Shown by GoogleTest in place of the raw bytes of a case.
void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << c.name << " (" << c.points << " points, " << (c.logarithmic ? "log2" : "linear") << " axes)";
}

class ChartExport : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ChartExport, PlayersSeeEverySeriesPointAndTheTitle) {
    const ExportCase c = GetParam();
    const auto series = DecayingSeries(c.points);
    auto fixture = MakeChart(kTitle, series, c.logarithmic);
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.wmf");
    SaveChart(fixture, path);

    const auto bytes = ReadBytes(path);
    const auto m = CheckMetafile(bytes);
    for (const auto& problem : m.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(m.right, 800 * 15);
    EXPECT_EQ(m.bottom, 500 * 15);
    EXPECT_EQ(m.numberOfObjects, m.peakObjects);
    EXPECT_LE(m.peakObjects, 12);

    const Svg svg = ConvertToSvg(path);
    ASSERT_GT(svg.width, 0);
    EXPECT_NEAR(svg.width / svg.height, 800.0 / 500.0, 0.01);
    EXPECT_TRUE(svg.text.contains(">" + kTitle + "</text>"));

    // The series: line-tos, each starting where the previous one ended,
    // together one vertex per series point. No polyline record, which
    // wmf2svg would draw filled.
    EXPECT_EQ(svg.polylines, 0);
    ASSERT_FALSE(svg.redLines.empty());
    std::vector<QPointF> joined = svg.redLines.front();
    for (std::size_t i = 1; i < svg.redLines.size(); ++i) {
        EXPECT_NEAR(svg.redLines[i].front().x(), joined.back().x(), 1e-6);
        EXPECT_NEAR(svg.redLines[i].front().y(), joined.back().y(), 1e-6);
        joined.push_back(svg.redLines[i].back());
    }
    ASSERT_EQ(joined.size(), series.size());
    EXPECT_TRUE(m.Find(0x0325).empty());

    // Positions: the player's picture maps back onto where Qt put each point.
    const double toView = 800.0 / svg.width;
    for (std::size_t i : {std::size_t{0}, series.size() / 3, series.size() - 1}) {
        const QPointF expected = ViewPosition(fixture, series[i]);
        EXPECT_NEAR(joined[i].x() * toView, expected.x(), 0.5) << "point " << i;
        EXPECT_NEAR(joined[i].y() * toView, expected.y(), 0.5) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Series, ChartExport,
                         ::testing::Values(ExportCase{"Linear", 60, false}, ExportCase{"Log2", 60, true},
                                           ExportCase{"LongLinear", 10000, false}, ExportCase{"LongLog2", 20000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chart saved as a metafile and drawn into a PNG by an outside player;
// in its arguments "WMF" and "PNG" stand for the two files.
QImage Played(const test_support::ChartFixture& fixture, const QString& program, QStringList args) {
    QTemporaryDir dir;
    const QString wmf = dir.filePath("chart.wmf");
    const QString png = dir.filePath("chart.png");
    SaveChart(fixture, wmf);
    for (QString& a : args) a = a == "WMF" ? wmf : a == "PNG" ? png : a;
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QImage(png);
}

TEST(ChartExportPicture, RendersWithTheRedLineOnAWhitePage) {
    auto fixture = MakeChart(kTitle, DecayingSeries(100), false);
    const QImage image = Played(fixture, "wmf2gd", {"-t", "png", "-o", "PNG", "WMF"});
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(static_cast<double>(image.width()) / image.height(), 1.6, 0.02);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 500);
    const QColor middle = image.pixelColor(image.width() * 3 / 4, image.height() / 4);
    EXPECT_GT(middle.lightness(), 230);  // the plot area stays white
}

// Rows (or, turned, columns) of the plot area that a line crosses from side
// to side, neighbouring rows counted once.
int CrossingLines(const QImage& image, const QRect& plot, bool horizontal) {
    const int across = horizontal ? plot.width() : plot.height();
    const int along = horizontal ? plot.height() : plot.width();
    int lines = 0;
    bool previous = false;
    for (int i = -2; i <= along + 2; ++i) {
        int inked = 0;
        for (int j = 4; j < across - 4; ++j) {
            const QPoint at =
                horizontal ? QPoint(plot.left() + j, plot.top() + i) : QPoint(plot.left() + i, plot.top() + j);
            inked += image.valid(at) && image.pixelColor(at) != QColor(Qt::white);
        }
        const bool crossed = inked > (across - 8) * 9 / 10;
        lines += crossed && !previous;
        previous = crossed;
    }
    return lines;
}

// ImageMagick draws metafiles its own way and skips every polyline of two
// points: the grid and the axis lines must still come out as the window
// draws them. (It draws a hairline between pixels very faintly, so any ink
// counts.)
TEST(ChartExportPicture, ImageMagickDrawsTheGridAndAxisLines) {
    auto fixture = MakeChart(kTitle, DecayingSeries(100), false);
    const QImage drawn = Played(fixture, "convert", {"-density", "96", "WMF", "PNG"});
    ASSERT_EQ(drawn.size(), QSize(800, 500));
    const QImage screen = fixture.view->grab().toImage();
    ASSERT_EQ(screen.size(), QSize(800, 500));

    const QRectF area = fixture.chart->plotArea();
    const QRect plot =
        QRectF(QPointF(fixture.view->mapFromScene(fixture.chart->mapToScene(area.topLeft()))), area.size()).toRect();
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "rows" : "columns");
        const int expected = CrossingLines(screen, plot, horizontal);
        EXPECT_GE(expected, 4);
        EXPECT_EQ(CrossingLines(drawn, plot, horizontal), expected);
    }
}

TEST(ChartExportFailure, UnwritablePathReportsAndLeavesNoFile) {
    auto fixture = MakeChart(kTitle, DecayingSeries(10), false);
    QTemporaryDir dir;
    const QString path = dir.filePath("data/" + kTitle + ".wmf");  // no directory data
    try {
        SaveChart(fixture, path);
        FAIL() << "no error";
    } catch (const SaveError& e) {
        // The path, then why (from the file system).
        const std::string message = e.what();
        const std::string expected = "Cannot create file " + path.toStdString() + ": ";
        EXPECT_EQ(message.substr(0, expected.size()), expected);
        EXPECT_GT(message.size(), expected.size());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(ChartExportFailure, ExistingFileIsReplaced) {
    auto fixture = MakeChart(kTitle, DecayingSeries(10), false);
    QTemporaryDir dir;
    const QString path = dir.filePath(kTitle + ".wmf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    SaveChart(fixture, path);
    const auto bytes = ReadBytes(path);
    EXPECT_TRUE(CheckMetafile(bytes).problems.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(MetafileFile, WritesToAnyDeviceAndRefusesAnEmptyPicture) {
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(WriteMetafile("\x01\x02\x03", buffer));
    EXPECT_EQ(buffer.data(), QByteArray("\x01\x02\x03"));
    QBuffer closed;
    EXPECT_FALSE(WriteMetafile("\x01", closed));

    QTemporaryDir dir;
    const QString path = dir.filePath("empty.wmf");
    EXPECT_THROW(SaveMetafile({}, path), SaveError);
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace nexorin::wmf
