/*
 * Checks TDlgExport, the dialog that writes the checked plots into an Excel workbook, using the
 * plot data of a bundled example. initTestCase runs the example once into m_dir and loads its four
 * plots into m_graphs. Each test then opens a new dialog with openDialog, and cleanup destroys it.
 * The dialog's opener records file names in m_opened instead of starting a program. Written
 * workbooks are read back with test::XlsxPackage to check the Legend sheet, the Page_N data sheets
 * and the Plot_N charts. Messages are answered and collected by test::ModalAnswerer.
 */
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "ExampleRun.h"
#include "GraphDefinitions.h"
#include "GuiTestSupport.h"
#include "LoadPlotFile.h"
#include "TDlgExport.h"
#include "XlsxPackage.h"

using namespace quarlo;

namespace {

// The name has no extension: the project ".qv3d" and the plot file ".qv3p" are both formed from
// it.
constexpr const char* kExample = "driven-pile-clay-english";

// The order is that of the list entries, the legend rows and the sheets: kCaptions[k - 1] belongs
// to Page_k and Plot_k.
const QStringList kCaptions = {"Load Distribution", "Axial Load vs Settlement", "t-z Curves",
                               "Tip Resistance Curve"};

// The value a cell holds, or NaN when it holds none.
double cellNumber(const QMap<QString, QString>& cells, const QString& reference)
{
    bool ok = false;
    const double value = cells.value(reference).toDouble(&ok);
    return ok ? value : qQNaN();
}

// Records the text of a label each time it is drawn.
class PaintedTexts : public QObject {
public:
    // Repeated paints with the same text add one entry, so the list shows each change of the
    // status once.
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The cast relies on the filter being installed on a QLabel only, as the status test
            // does.
            const QString text = static_cast<QLabel*>(watched)->text();
            if (texts.isEmpty() || texts.last() != text)
                texts << text;
        }
        // Returning false lets the label paint as usual; the filter only watches.
        return false;
    }
};

}  // namespace

class TDlgExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        test::isolateSettings();
        QVERIFY(m_dir.isValid());
        // The plot data of a bundled example, made by the runner as a run of the program does.
        m_project = m_dir.filePath(QString::fromLatin1(kExample) + ".qv3d");
        // runExample gives an empty path when the example's run produced no plot file.
        QVERIFY(!test::runExample(m_dir, QString::fromLatin1(kExample) + ".qv3d").isEmpty());
        QVERIFY(loadPlots(m_graphs));
    }

    // Destroying the dialog after each test means the next test starts with a new one.
    void cleanup() { m_dialog.reset(); }

    void listsTheFourGraphsCheckedWhenPlotsAreLoaded()
    {
        openDialog(m_graphs, true);
        QCOMPARE(m_dialog->windowTitle(), QString("Export to Excel"));
        QListWidget* list = plotList();
        QCOMPARE(list->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(list->item(i)->text(), kCaptions[i]);
            QVERIFY(list->item(i)->flags().testFlag(Qt::ItemIsEnabled));
            QCOMPARE(list->item(i)->checkState(), Qt::Checked);
        }
        // Compared by address, the dialog's plot is the very object in m_graphs it was opened
        // with.
        QCOMPARE(&m_dialog->GetPlotPt(3), &m_graphs.pltTZcurves);
        // GetNPlots counts the checked entries, so all four are checked when plots are loaded.
        QCOMPARE(m_dialog->GetNPlots(), 4);
        QVERIFY(generateButton()->isEnabled());
        QCOMPARE(button("Button1")->text(), QString("Select All"));
        QCOMPARE(button("Button2")->text(), QString("Unselect All"));
        QCOMPARE(generateButton()->text(), QString("Generate Excel File"));
        QCOMPARE(button("Button4")->text(), QString("Close Window"));
    }

    void withoutResultsNothingCanBeChosen()
    {
        openDialog(m_graphs, false);
        QListWidget* list = plotList();
        QCOMPARE(list->count(), 4);
        // Select All must not check entries that are disabled because no results exist.
        m_dialog->Button1Click();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!list->item(i)->flags().testFlag(Qt::ItemIsEnabled));
            QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
        }
        QVERIFY(!generateButton()->isEnabled());
    }

    void selectAndUnselectAllFollowTheGenerateRule()
    {
        openDialog(m_graphs, true);
        m_dialog->Button2Click();
        QCOMPARE(m_dialog->GetNPlots(), 0);
        QVERIFY(!generateButton()->isEnabled());
        m_dialog->Button1Click();
        QCOMPARE(m_dialog->GetNPlots(), 4);
        QVERIFY(generateButton()->isEnabled());
    }

    // Entries toggled by hand (the space bar on the current entry) update the button too.
    void checkingByHandUpdatesTheGenerateButton()
    {
        openDialog(m_graphs, true);
        QListWidget* list = plotList();
        list->setFocus();
        // Four toggles uncheck every entry. Toggling row 2 again then shows one checked entry is
        // enough to enable Generate.
        for (int i = 0; i < 4; ++i) {
            list->setCurrentRow(i);
            QTest::keyClick(list, Qt::Key_Space);
        }
        QCOMPARE(m_dialog->GetNPlots(), 0);
        QVERIFY(!generateButton()->isEnabled());
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(2)->checkState(), Qt::Checked);
        QVERIFY(generateButton()->isEnabled());
    }

    void theSaveDialogProposesTheProjectsNameBesideIt()
    {
        openDialog(m_graphs, true);
        // Expected: the project's base name with "-plots.xlsx", in the project's folder.
        const QString expected = m_dir.filePath(QString::fromLatin1(kExample) + "-plots.xlsx");
        QString proposed;
        test::ModalAnswerer answerer;
        answerer.onDialog = [&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
            proposed = files->selectedFiles().value(0);
            test::saveScreenshot(dialog, "TDlgExport-save");
            dialog->accept();
        };
        // Generate first asks for the file, then writes the workbook and passes it to the opener.
        m_dialog->Button3Click();
        QCOMPARE(proposed, expected);
        QVERIFY(QFile::exists(expected));
        // The opener is called exactly once, with the file just written.
        QCOMPARE(m_opened, QStringList{expected});
        QVERIFY(answerer.texts().isEmpty());
        QVERIFY(statusText().startsWith("Complete."));
        test::saveScreenshot(m_dialog.get());
        copyToScreenshots(expected);
    }

    void cancellingTheSaveDialogWritesNothing()
    {
        openDialog(m_graphs, true);
        test::ModalAnswerer answerer;
        answerer.onDialog = [](QDialog* dialog) { dialog->reject(); };
        // The file list is taken before the cancel, so any file the export left would show as a
        // difference.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        m_dialog->Button3Click();
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
        QVERIFY(m_opened.isEmpty());
    }

    void theWorkbookHoldsTheLegendThenEachPlotsDataAndChart()
    {
        const test::XlsxPackage workbook(exportAll("sheets.xlsx"));
        // The Legend sheet comes first, then one data sheet and one chart sheet per plot, in list
        // order.
        QCOMPARE(workbook.sheetNames(), (QStringList{"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2", "Page_3",
                                                     "Plot_3", "Page_4", "Plot_4"}));
        const QMap<QString, QString> legend = workbook.cells("Legend");
        // The header texts carry their blanks, so they are compared with every space.
        QCOMPARE(legend.value("B2"), QString("     N    "));
        QCOMPARE(legend.value("C2"), QString("                             Plot Name                             "));
        QCOMPARE(legend.value("D2"), QString("  Sheet Name  "));
        QCOMPARE(legend.value("E2"), QString("  Chart Name  "));
        QCOMPARE(legend.value("F2"), QString("          Status          "));
        const QMap<QString, QString> links = workbook.links("Legend");
        // Plot k takes legend row k + 2. For k = 3, row 5 reads 3, "t-z Curves" and Page_3 (linked
        // to Page_3!A1), then Plot_3 and Complete.
        for (int k = 1; k <= 4; ++k) {
            const QString row = QString::number(k + 2);
            QCOMPARE(legend.value("B" + row), QString::number(k));
            QCOMPARE(legend.value("C" + row), kCaptions[k - 1]);
            QCOMPARE(legend.value("D" + row), QString("Page_%1").arg(k));
            QCOMPARE(links.value("D" + row), QString("Page_%1!A1").arg(k));
            QCOMPARE(legend.value("E" + row), QString("Plot_%1").arg(k));
            QCOMPARE(legend.value("F" + row), QString("Complete"));
        }
        // Row 7 would be a fifth plot, and there are only four.
        QVERIFY(!legend.contains("B7"));
        // The header's blanks widen the plot-name column beyond the default 8.43.
        QVERIFY(workbook.columnWidths("Legend").value(3) > 30);
    }

    // The first t-z curve of the example at depth 0: its file gives the pairs t, z as
    // 0 0, 0.576 0.01, 1.216 0.02, and the sheet puts z in X and t in Y.
    void theDataSheetHoldsTheTitlesAndEveryPointOfEveryCurve()
    {
        const test::XlsxPackage workbook(exportAll("data.xlsx"));
        // Page_3 is the data sheet of the third caption, the t-z curves.
        const QMap<QString, QString> page = workbook.cells("Page_3");
        QCOMPARE(page.value("A1"), QString("t-z Curves"));
        QCOMPARE(page.value("G1"), QString("Go to Legend Page"));
        QCOMPARE(workbook.links("Page_3").value("G1"), QString("Legend!A1"));
        QCOMPARE(page.value("A2"), QString("X"));
        QCOMPARE(page.value("B2"), QString("Displacement, z (in)"));
        QCOMPARE(page.value("A3"), QString("Y"));
        QCOMPARE(page.value("B3"), QString("Unit Load Transfer, t (lbs/in^2)"));
        // Row 4 holds each curve's legend text above its pair of columns, row 5 the X and Y
        // headers, and the points start in row 6.
        QCOMPARE(page.value("A4"), QString("0 in"));
        QCOMPARE(page.value("A5"), QString("X"));
        QCOMPARE(page.value("B5"), QString("Y"));
        QCOMPARE(cellNumber(page, "A6"), 0.0);
        QCOMPARE(cellNumber(page, "B6"), 0.0);
        QCOMPARE(cellNumber(page, "A7"), 0.01);
        QCOMPARE(cellNumber(page, "B7"), 0.576);
        QCOMPARE(cellNumber(page, "A8"), 0.02);
        QCOMPARE(cellNumber(page, "B8"), 1.216);

        // Every point of the last curve (columns AC and AD), as read from the plot data file.
        const TGraphPlot& tz = m_graphs.pltTZcurves;
        // The last curve is index 14. Curve n takes columns 2n-1 and 2n, so curve 15 takes columns
        // 29 and 30, AC and AD.
        QCOMPARE(tz.CurveCount(), 15);
        QCOMPARE(page.value("AC4"), QString::fromStdString(tz.Curve(14).LegendText()));
        // Point i of a curve sits in row 6 + i.
        for (int i = 0; i < tz.PointCount(); ++i) {
            const QString row = QString::number(6 + i);
            QCOMPARE(cellNumber(page, "AC" + row), double(tz.CurvePoint(14, i).X));
            QCOMPARE(cellNumber(page, "AD" + row), double(tz.CurvePoint(14, i).Y));
        }
        // The row just after the last point is empty, so no point was added beyond the plot's own.
        QVERIFY(!page.contains("AC" + QString::number(6 + tz.PointCount())));
    }

    // The t-z plot has 15 curves of 10 points: the 14th needs columns AA and AB.
    void eachChartSeriesIsNamedAndTakesItsColumns_data()
    {
        // Series n reads columns 2n-1 and 2n, rows 6 to 15 for its ten points. Series 13 takes 25
        // and 26 (Y and Z), and series 14 is the first to need two-letter columns.
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("xFormula");
        QTest::addColumn<QString>("yFormula");
        QTest::newRow("first") << 1 << "Page_3!$A$6:$A$15" << "Page_3!$B$6:$B$15";
        QTest::newRow("thirteenth") << 13 << "Page_3!$Y$6:$Y$15" << "Page_3!$Z$6:$Z$15";
        QTest::newRow("fourteenth") << 14 << "Page_3!$AA$6:$AA$15" << "Page_3!$AB$6:$AB$15";
        QTest::newRow("fifteenth") << 15 << "Page_3!$AC$6:$AC$15" << "Page_3!$AD$6:$AD$15";
    }

    void eachChartSeriesIsNamedAndTakesItsColumns()
    {
        QFETCH(int, series);
        QFETCH(QString, xFormula);
        QFETCH(QString, yFormula);
        // One workbook serves every row of both chart tests. Whichever row runs first writes it,
        // and later rows reuse m_chartBook.
        if (!m_chartBook)
            m_chartBook = std::make_unique<test::XlsxPackage>(exportAll("charts.xlsx"));
        const test::XlsxChart chart = m_chartBook->chart("Plot_3");
        QVERIFY(chart.found);
        QCOMPARE(chart.series.size(), 15);
        const test::XlsxSeries& one = chart.series[series - 1];
        // Each series is named after its curve's legend text.
        QCOMPARE(one.name, QString::fromStdString(m_graphs.pltTZcurves.Curve(series - 1).LegendText()));
        QCOMPARE(one.xFormula, xFormula);
        QCOMPARE(one.yFormula, yFormula);
    }

    void chartsAreScattersWithTitledAxesAndDepthGrowingDownward_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<bool>("reversed");
        // The Y axis grows downward on every plot but the t-z curves.
        QTest::newRow("load distribution") << "Plot_1" << "Total Capacity  (kips)" << "Depth  (ft)" << true;
        QTest::newRow("load-settlement") << "Plot_2" << "Axial Load  (kips)" << "Settlement  (in)" << true;
        QTest::newRow("t-z curves") << "Plot_3" << "Displacement, z (in)" << "Unit Load Transfer, t (lbs/in^2)"
                                    << false;
        QTest::newRow("tip curve") << "Plot_4" << "Q (lbs)" << "w (in)" << true;
    }

    void chartsAreScattersWithTitledAxesAndDepthGrowingDownward()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        QFETCH(bool, reversed);
        if (!m_chartBook)
            m_chartBook = std::make_unique<test::XlsxPackage>(exportAll("charts.xlsx"));
        const test::XlsxChart chart = m_chartBook->chart(sheet);
        QVERIFY(chart.found);
        QCOMPARE(chart.scatterStyle, QString("lineMarker"));
        QVERIFY(!chart.hasTitle);
        QVERIFY(chart.hasLegend);
        QCOMPARE(chart.x.title, xTitle);
        QCOMPARE(chart.y.title, yTitle);
        QVERIFY(chart.x.majorGridlines);
        QVERIFY(chart.y.majorGridlines);
        QVERIFY(!chart.x.reversed);
        QCOMPARE(chart.y.reversed, reversed);
    }

    void uncheckingEveryPlotGivesTheLegendSheetOnly()
    {
        openDialog(m_graphs, true);
        m_dialog->Button2Click();
        const QString path = m_dir.filePath("legend-only.xlsx");
        m_dialog->GenerateTo(path);
        const test::XlsxPackage workbook(path);
        QCOMPARE(workbook.sheetNames(), QStringList{"Legend"});
        const QMap<QString, QString> legend = workbook.cells("Legend");
        // The five cells are the header row B2 to F2; no plot rows follow it.
        QCOMPARE(legend.size(), 5);
        QCOMPARE(legend.value("B2"), QString("     N    "));
    }

    void aPlotWithoutCurvesGetsItsDataSheetWithoutAChart()
    {
        GraphDefinitions graphs;
        QVERIFY(loadPlots(graphs));
        // PltQW is the fourth plot, the tip curve. With no curves it still gets Page_4, but no
        // Plot_4 chart.
        graphs.PltQW.SetCurveCount(0);
        openDialog(graphs, true);
        const QString path = m_dir.filePath("no-tip-curve.xlsx");
        m_dialog->GenerateTo(path);
        const test::XlsxPackage workbook(path);
        // The six sheets skipped are Legend and the pairs for plots 1 and 2, so the list ends at
        // Page_4.
        QCOMPARE(workbook.sheetNames().mid(6), (QStringList{"Plot_3", "Page_4"}));
        const QMap<QString, QString> legend = workbook.cells("Legend");
        // Row 6 is plot 4's legend row: no chart name, yet the status is still Complete.
        QVERIFY(!legend.contains("E6"));
        QCOMPARE(legend.value("F6"), QString("Complete"));
        QCOMPARE(workbook.cells("Page_4").value("B3"), QString("w (in)"));
    }

    // A name the workbook would take for a formula is taken from its cell, which shows it.
    void aCurveNamedLikeAFormulaKeepsItsName()
    {
        GraphDefinitions graphs;
        QVERIFY(loadPlots(graphs));
        // The name starts with "=", so the workbook would read it as a formula if written as one.
        // It must stay plain text.
        graphs.pltAxial.Curve(0).Name = "=1+2";
        openDialog(graphs, true);
        const QString path = m_dir.filePath("formula-name.xlsx");
        m_dialog->GenerateTo(path);
        const test::XlsxPackage workbook(path);
        QCOMPARE(workbook.cells("Page_2").value("A4"), QString("=1+2"));
        const test::XlsxChart chart = workbook.chart("Plot_2");
        QCOMPARE(chart.series.size(), 1);
        // The series takes its name from the cell by reference, so the name shown is the text
        // "=1+2".
        QCOMPARE(chart.series[0].nameFormula, QString("Page_2!$A$4"));
    }

    void anUnwritableWorkbookGivesTheReasonAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/plots.xlsx" << "No such file or directory";
        QTest::newRow("read-only workbook") << "readonly.xlsx" << "Permission denied";
    }

    void anUnwritableWorkbookGivesTheReasonAndLeavesNoFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        // A new folder for each row, so the file check sees only what this export left.
        QTemporaryDir dir;
        QFile old(dir.filePath("readonly.xlsx"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the engineer's workbook");
        old.close();
        // Owner and group may only read, so writing over this workbook is refused.
        QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        openDialog(m_graphs, true);
        test::ModalAnswerer answerer;
        // The row "missing folder" writes into a folder that does not exist in the new temporary
        // folder.
        const QString path = dir.filePath(target);
        m_dialog->GenerateTo(path);
        QCOMPARE(answerer.texts(), QStringList{"Cannot save " + path + ": " + reason});
        // Hidden files are listed too, so a temporary file left by the failed save would also be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"readonly.xlsx"});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the engineer's workbook"));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(statusText(), QString("The workbook was not written."));
    }

    // Nothing of a refused export escapes the button's handler: the reason is shown and no
    // file is left.
    void aGraphTooWideForAWorksheetIsRefusedByName()
    {
        GraphDefinitions graphs;
        QVERIFY(loadPlots(graphs));
        // Each curve takes two columns of a worksheet's 16384, so 8192 curves fit; 8193 is one too
        // many.
        graphs.pltTZcurves.SetCurveCount(8193);
        openDialog(graphs, true);
        test::ModalAnswerer answerer;
        const QString path = m_dir.filePath("too-wide.xlsx");
        m_dialog->GenerateTo(path);
        QCOMPARE(answerer.texts(),
                 QStringList{"The plot \"t-z Curves\" has 8193 curves; a worksheet has columns for at most 8192."});
        QVERIFY(!QFile::exists(path));
        QVERIFY(m_opened.isEmpty());
    }

    // The status line is drawn at every step while the workbook is written, and ends
    // "Complete".
    void theStatusLineShowsTheProgressOfEachPlot()
    {
        openDialog(m_graphs, true);
        m_dialog->Button2Click();
        // With only items 2 and 3 checked, they count as 1 and 2 of 2 in the status.
        plotList()->item(2)->setCheckState(Qt::Checked);
        plotList()->item(3)->setCheckState(Qt::Checked);
        PaintedTexts painted;
        QLabel* status = m_dialog->findChild<QLabel*>("LabelStatus");
        // The filter records the text at each paint. Steps overwritten before the end are still
        // seen, which shows the label is drawn during the export.
        status->installEventFilter(&painted);
        m_dialog->GenerateTo(m_dir.filePath("progress.xlsx"));
        const QString saved = "Complete. The workbook is saved as \"" + m_dir.filePath("progress.xlsx") + "\".";
        QCOMPARE(painted.texts, (QStringList{"t-z Curves (1 of 2): In Progress, Data",
                                             "t-z Curves (1 of 2): In Progress, Chart",
                                             "Tip Resistance Curve (2 of 2): In Progress, Data",
                                             "Tip Resistance Curve (2 of 2): In Progress, Chart",
                                             "Writing the workbook file...", saved}));
    }

    void withoutAProgramForWorkbooksTheDialogSaysWhereTheFileIs()
    {
        openDialog(m_graphs, true);
        // An opener that reports false makes the dialog say where the file is instead of opening
        // it.
        m_dialog->SetOpener([](const QString&) { return false; });
        test::ModalAnswerer answerer;
        // The box is wider than the dialog: drawn over a larger backdrop, so it shows whole.
        QWidget backdrop;
        backdrop.resize(640, 444);
        answerer.screenshotNextBox(&backdrop, "TDlgExport-not-opened");
        const QString path = m_dir.filePath("not-opened.xlsx");
        m_dialog->GenerateTo(path);
        // The file is still written when it cannot be opened.
        QVERIFY(QFile::exists(path));
        QCOMPARE(answerer.texts(),
                 QStringList{"The workbook is saved as \"" + path +
                             "\", but no program to open it was found. Please open it with a spreadsheet program."});
        QCOMPARE(statusText(), "Complete. The workbook is saved as \"" + path + "\".");
    }

private:
    bool loadPlots(GraphDefinitions& graphs)
    {
        // runExample writes this plot file next to the project in m_dir.
        const QString plotFile = m_dir.filePath(QString::fromLatin1(kExample) + ".qv3p");
        return LoadPlotFile(graphs, plotFile.toStdString(), 1).Loaded;
    }

    void openDialog(GraphDefinitions& graphs, bool plotsLoaded)
    {
        m_opened.clear();
        // A new dialog replaces the previous one, and m_opened is cleared so each test sees only
        // its own openings.
        m_dialog = std::make_unique<TDlgExport>(graphs, plotsLoaded, m_project);
        // File names are recorded rather than opened. Returning true reports that a program was
        // found.
        m_dialog->SetOpener([this](const QString& fileName) {
            m_opened << fileName;
            return true;
        });
        m_dialog->show();
        // On failure QVERIFY leaves only this helper. The test still fails, but the caller
        // continues with the dialog as it is.
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // The example's four plots exported to `name` in the test's folder.
    QString exportAll(const QString& name)
    {
        openDialog(m_graphs, true);
        const QString path = m_dir.filePath(name);
        test::ModalAnswerer answerer;
        m_dialog->GenerateTo(path);
        // QVERIFY returns without a value on failure, so it is wrapped in a lambda. exportAll can
        // then still return the path, and the failure is recorded.
        [&] { QVERIFY2(answerer.texts().isEmpty(), qPrintable(answerer.lastText())); }();
        return path;
    }

    static void copyToScreenshots(const QString& path)
    {
        // Without the environment variable nothing is copied.
        const QString dir = qEnvironmentVariable("QUARLO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        const QString copy = QDir(dir).filePath(QFileInfo(path).fileName());
        // QFile::copy does not overwrite an existing file, so an earlier copy is removed first.
        QFile::remove(copy);
        QFile::copy(path, copy);
    }

    QListWidget* plotList() const { return m_dialog->findChild<QListWidget*>("CheckListBoxPlots"); }
    QPushButton* button(const char* name) const { return m_dialog->findChild<QPushButton*>(name); }
    // The dialog's Generate button has the object name Button3.
    QPushButton* generateButton() const { return button("Button3"); }
    QString statusText() const { return m_dialog->findChild<QLabel*>("LabelStatus")->text(); }

    QTemporaryDir m_dir;
    QString m_project;
    GraphDefinitions m_graphs;
    std::unique_ptr<TDlgExport> m_dialog;
    // This workbook is written once and shared by the chart tests.
    std::unique_ptr<test::XlsxPackage> m_chartBook;
    QStringList m_opened;
};

QTEST_MAIN(TDlgExportTest)
#include "TDlgExportTest.moc"
