/*
 * Chooses where one printed page goes and prints it there. ChoosePrintTarget makes a
 * high-resolution QPrinter and either passes it through the print dialog, when any printer is
 * installed, or, with none installed, points it at a PDF file the user picks after being told why.
 * applyJob sets the job's printer, name and page on every printer made here, before any dialog
 * opens, so the dialog starts from them. PrintOnto wraps a QPainter around the chosen printer and
 * reports a failed begin or end with failureText. PrintPage chains the two steps.
 */
#include "PrintTarget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "Messages.h"
#include "SaveFileDialog.h"

namespace quarlo {

namespace {

// Only a native-format printer takes the job's printer name; a PDF printer from MakePdfPrinter
// keeps writing to its file.
void applyJob(QPrinter& printer, const PrintJob& job)
{
    // The printer first: choosing one gives the page its default layout.
    if (!job.printerName.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(job.printerName);
    printer.setDocName(job.documentName);
    // A page setup's layout wins over the bare orientation, so a page setup's paper and margins
    // reach the printer whole.
    if (job.pageLayout)
        printer.setPageLayout(*job.pageLayout);
    else
        printer.setPageOrientation(job.orientation);
}

// The message names the PDF file for a PDF printer, and the printer for any other.
QString failureText(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return QStringLiteral("The page could not be written to \"%1\".")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    }
    return QStringLiteral("The page could not be sent to the printer \"%1\".").arg(printer.printerName());
}

std::unique_ptr<QPrinter> choosePdfFile(QWidget* parent, const PrintJob& job)
{
    ShowInformation(parent,
                    QStringLiteral("No printer is installed. Choose a file to save the page as a PDF document instead."));
    const QString fileName = QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"),
                                                          ProposedSavePath(job.pdfFileName),
                                                          QStringLiteral("PDF documents (*.pdf)"));
    // An empty name means the save dialog was cancelled.
    if (fileName.isEmpty())
        return nullptr;
    // The save dialog confirmed only the typed name, so a name that gets ".pdf" added asks again
    // before replacing: "plot" becomes "plot.pdf".
    const QString pdfFile = WithPdfExtension(fileName);
    if (pdfFile != fileName && !MayReplace(parent, pdfFile))
        return nullptr;
    return MakePdfPrinter(pdfFile, job);
}

}  // namespace

QString WithPdfExtension(QString fileName)
{
    // The test ignores case, so "Plot.PDF" stays as it is, while "plot.txt" becomes
    // "plot.txt.pdf".
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");
    return fileName;
}

// A project not yet saved has a bare name.
QString ProposedSavePath(const QString& fileName)
{
    // A relative name such as "plot.pdf" is joined onto the documents folder, or onto the home
    // folder when that folder does not exist.
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.exists())
        folder = QDir::home();
    return folder.filePath(fileName);
}

std::unique_ptr<QPrinter> MakePdfPrinter(const QString& fileName, const PrintJob& job)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(WithPdfExtension(fileName));
    applyJob(*printer, job);
    return printer;
}

std::unique_ptr<QPrinter> ChoosePrintTarget(QWidget* parent, const PrintJob& job)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        return choosePdfFile(parent, job);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    applyJob(*printer, job);
    // The dialog edits this printer in place, so on acceptance the returned printer carries the
    // user's choices.
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

bool PrintOnto(QWidget* parent, QPrinter& printer, const PaintPageFunction& paintPage)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowInformation(parent, failureText(printer));
        return false;
    }
    paintPage(painter, printer);
    // A failing end() also counts as not printed, since a PDF file may only fail to be written at
    // that point.
    if (!painter.end()) {
        ShowInformation(parent, failureText(printer));
        return false;
    }
    return true;
}

bool PrintPage(QWidget* parent, const PrintJob& job, const PaintPageFunction& paintPage)
{
    const std::unique_ptr<QPrinter> printer = ChoosePrintTarget(parent, job);
    return printer && PrintOnto(parent, *printer, paintPage);
}

}  // namespace quarlo
