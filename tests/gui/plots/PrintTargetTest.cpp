/*
 * Checks how a page is printed on a machine without a printer: PrintPage offers a save dialog and
 * writes a one-page PDF, MakePdfPrinter builds the PDF printer from a PrintJob, and PrintOnto
 * paints onto it. Each test answers the modal dialogs through test::ModalAnswerer. Its onDialog
 * callback picks or cancels a file, and its texts() gives the messages that were shown. jobNamed
 * builds the job, and drawCross paints the page. m_dir keeps the written files for the whole run,
 * while init gives each test a new window to pass as the dialogs' widget.
 */
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestSupport.h"
#include "PdfFile.h"
#include "PrintTarget.h"

using namespace quarlo;

class PrintTargetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        test::isolateSettings();
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("A printer is installed here: the print dialog would be shown instead of the PDF path.");
        // Every test writes its PDFs into this folder, so a folder that could not be made fails
        // the run here, before any test starts.
        QVERIFY(m_dir.isValid());
    }

    // The reset deletes the previous test's window, so no dialog state carries over between tests.
    void init() { m_window.reset(new QWidget); }

    void withoutPrinterThePageGoesToAPdfOfOnePage_data()
    {
        // The orientation is kept as an int in the data table and cast back at use. In the row
        // "extension added", the typed name "no-extension" must come out as "no-extension.pdf".
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("landscape") << int(QPageLayout::Landscape) << "landscape.pdf" << "landscape.pdf";
        QTest::newRow("portrait") << int(QPageLayout::Portrait) << "portrait.pdf" << "portrait.pdf";
        QTest::newRow("extension added") << int(QPageLayout::Landscape) << "no-extension" << "no-extension.pdf";
    }

    void withoutPrinterThePageGoesToAPdfOfOnePage()
    {
        QFETCH(int, orientation);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // The job proposes "chosen.pdf", but the file written is the one typed in the dialog. The
        // written name therefore follows the user's choice, not the job's.
        PrintJob job = jobNamed("chosen.pdf");
        job.orientation = static_cast<QPageLayout::Orientation>(orientation);
        test::ModalAnswerer answerer;
        answerer.onDialog = [&](QDialog* dialog) { chooseFile(dialog, m_dir.filePath(typed)); };
        QVERIFY(PrintPage(m_window.get(), job, drawCross));
        // The no-printer notice is the only message, so adding ".pdf" to a name that does not
        // exist yet asks nothing.
        QCOMPARE(answerer.texts(),
                 QStringList{"No printer is installed. Choose a file to save the page as a PDF document instead."});
        const test::PdfFile pdf(m_dir.filePath(written));
        QVERIFY2(pdf.valid(), qPrintable(pdf.path()));
        QCOMPARE(pdf.pageCount(), 1);
        QCOMPARE(pdf.landscape(), orientation == int(QPageLayout::Landscape));
    }

    // The save dialog confirmed the name typed, not the one the ".pdf" makes of it: a PDF of
    // that name is replaced only when the user agrees.
    void anExistingPdfTheExtensionNamesIsKeptUnlessReplaced_data()
    {
        // The first queued answer dismisses the no-printer notice. The second answers the question
        // about replacing the existing file.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("kept") << int(QMessageBox::No) << false;
        QTest::newRow("replaced") << int(QMessageBox::Yes) << true;
    }

    void anExistingPdfTheExtensionNamesIsKeptUnlessReplaced()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString existing = m_dir.filePath("kept.pdf");
        // The folder is shared by both rows, so the file is rewritten here. Each row then starts
        // from the same earlier content, whatever the previous row left.
        QFile::remove(existing);
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier page");
        }
        test::ModalAnswerer answerer;
        answerer.queueAnswers({QMessageBox::Ok, static_cast<QMessageBox::StandardButton>(answer)});
        // The typed name "kept" does not exist, so the dialog confirms it without asking. The
        // question about "kept.pdf" must come from the code that adds the extension.
        answerer.onDialog = [&](QDialog* dialog) { chooseFile(dialog, m_dir.filePath("kept")); };
        // With No, nothing is written and PrintPage reports false. Only Yes both writes the file
        // and returns true.
        QCOMPARE(PrintPage(m_window.get(), jobNamed("chosen.pdf"), drawCross), replaced);
        QCOMPARE(answerer.texts().size(), 2);
        QVERIFY(answerer.texts()[1].contains("kept.pdf already exists"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old content survives exactly when the row's answer kept it.
        QCOMPARE(file.readAll() == "an earlier page", !replaced);
    }

    void theSaveDialogProposesTheJobsFile()
    {
        QCOMPARE(proposedFile(m_dir.filePath("proposed.pdf")), m_dir.filePath("proposed.pdf"));
    }

    void aBareNameIsProposedAmongTheDocuments()
    {
        // The expected folder uses the same fallback as the proposal: the home folder when there
        // is no documents folder.
        QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        if (!folder.exists())
            folder = QDir::home();
        QCOMPARE(proposedFile("NewQUARLO-elevation.pdf"), folder.filePath("NewQUARLO-elevation.pdf"));
    }

    void cancellingTheSaveDialogPrintsNothing()
    {
        test::ModalAnswerer answerer;
        answerer.onDialog = [](QDialog* dialog) { dialog->reject(); };
        bool painted = false;
        // The page callback only sets a flag. Together with the false result, this shows no page
        // was begun after the cancel.
        QVERIFY(!PrintPage(m_window.get(), jobNamed(m_dir.filePath("cancelled.pdf")),
                           [&](QPainter&, QPrinter&) { painted = true; }));
        QVERIFY(!painted);
        QVERIFY(!QFile::exists(m_dir.filePath("cancelled.pdf")));
        // Only the no-printer notice appears; cancelling adds no message of its own.
        QCOMPARE(answerer.texts().size(), 1);
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        // No one, not even root, can make a file in /proc.
        const std::unique_ptr<QPrinter> printer = MakePdfPrinter(QStringLiteral("/proc/page.pdf"), jobNamed({}));
        test::ModalAnswerer answerer;
        bool painted = false;
        // The failure is reported before the callback is called, so nothing is painted onto a
        // printer that cannot write.
        QVERIFY(!PrintOnto(m_window.get(), *printer, [&](QPainter&, QPrinter&) { painted = true; }));
        QVERIFY(!painted);
        QCOMPARE(answerer.texts(), QStringList{"The page could not be written to \"/proc/page.pdf\"."});
    }

    void aPageLayoutFromPageSetupReplacesTheOrientation()
    {
        PrintJob job = jobNamed("layout.pdf");
        // Portrait is set on the job, but the page layout says landscape; the printer must take
        // the layout.
        job.orientation = QPageLayout::Portrait;
        job.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter);
        const std::unique_ptr<QPrinter> printer = MakePdfPrinter(m_dir.filePath("layout"), job);
        // The path was given without an extension, and ".pdf" is added to it.
        QCOMPARE(printer->outputFileName(), m_dir.filePath("layout.pdf"));
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer->docName(), QString("Test Page"));
    }

private:
    // Only the document name and PDF file name are set; every other field keeps the PrintJob
    // defaults.
    static PrintJob jobNamed(const QString& pdfFileName)
    {
        PrintJob job;
        job.documentName = QStringLiteral("Test Page");
        job.pdfFileName = pdfFileName;
        return job;
    }

    // The file the save dialog proposes for a job with `pdfFileName`; the dialog is cancelled.
    QString proposedFile(const QString& pdfFileName)
    {
        test::ModalAnswerer answerer;
        QString proposed;
        answerer.onDialog = [&](QDialog* dialog) {
            // The first selected file is read before anything is chosen, so it is the dialog's
            // proposal. It reads as an empty string if there is none.
            if (auto* files = qobject_cast<QFileDialog*>(dialog))
                proposed = files->selectedFiles().value(0);
            dialog->reject();
        };
        // The result is ignored, because the dialog is always cancelled here.
        PrintPage(m_window.get(), jobNamed(pdfFileName), drawCross);
        return proposed;
    }

    // Types `fileName` into the save dialog and accepts it.
    static void chooseFile(QDialog* dialog, const QString& fileName)
    {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        // On failure QVERIFY leaves only this helper. The test still counts as failed, but the
        // caller goes on.
        QVERIFY(files);
        files->selectFile(fileName);
        dialog->accept();
    }

    static void drawCross(QPainter& painter, QPrinter& printer)
    {
        // The two diagonals span the printer's full width and height, so the page has something
        // visible to check.
        painter.drawLine(0, 0, printer.width(), printer.height());
        painter.drawLine(0, printer.height(), printer.width(), 0);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_window;
};

QTEST_MAIN(PrintTargetTest)
#include "PrintTargetTest.moc"
