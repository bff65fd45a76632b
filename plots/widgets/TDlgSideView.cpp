/*
 * A window that draws the project's elevation from m_model, which is built from the project and
 * knows the window's client size. The model is rebuilt on construction, on activation and when the
 * units change, and every resize passes the new size to it. Painting turns the model into a screen
 * scene sized by the window font's height. Mouse moves put the model's read-out for the pointer's
 * height into the title. Print sends a landscape page through PrintPage, drawn from the same model
 * as a print scene in black on white at paper font size.
 */
#include "TDlgSideView.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include "ElevationLayout.h"
#include "ElevationPainter.h"
#include "Messages.h"
#include "ModelFileNames.h"
#include "PlotPrinting.h"
#include "PrintTarget.h"
#include "ProgramData.h"

namespace quarlo {

namespace {

// The window's font: the platform's sans serif, 10 pixels high; the printout takes a copy
// at a size meant for paper (PaperFont), since 10 printer pixels would be a speck.
constexpr int kFontPixels = 10;
constexpr QSize kInitialSize(608, 410);

QFont windowFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(kFontPixels);
    return font;
}

}  // namespace

TDlgSideView::TDlgSideView(TProgramData& project, QWidget* parent) : QWidget(parent), m_project(project)
{
    setObjectName(QStringLiteral("TDlgSideView"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setFont(windowFont());
    setMouseTracking(true);

    m_geometryLabel = new QLabel(QStringLiteral("Pile Geometry"), this);
    m_geometryLabel->setObjectName(QStringLiteral("lblPileGeometry"));
    // The label and button stand at fixed positions within the initial size.
    m_geometryLabel->move(528, 16);
    m_geometryLabel->adjustSize();

    m_printButton = new QPushButton(QStringLiteral("Print"), this);
    m_printButton->setObjectName(QStringLiteral("btnPrint"));
    m_printButton->setGeometry(504, 368, 57, 33);
    connect(m_printButton, &QPushButton::clicked, this, &TDlgSideView::PrintClick);

    resize(kInitialSize);
    // The model gets the window's size before its first build.
    m_model.SetClientSize(width(), height());
    rebuild();
}

QSize TDlgSideView::sizeHint() const
{
    return kInitialSize;
}

void TDlgSideView::rebuild()
{
    m_model.Build(m_project);
    update();
}

void TDlgSideView::FormActivate()
{
    rebuild();
}

void TDlgSideView::UnitsChanged()
{
    rebuild();
}

void TDlgSideView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_model.SetClientSize(width(), height());
    update();
}

void TDlgSideView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The same Base colour is handed to PaintElevation as the background, so the scene matches the
    // filled area.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const ElevationScene scene = elevationScreenScene(m_model, painter.fontMetrics().height());
    PaintElevation(painter, scene, palette().color(QPalette::Base), palette().color(QPalette::Text));
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* event)
{
    // Only a y for which the model has a read-out changes the title; elsewhere the last read-out
    // stays.
    if (const std::optional<std::string> readOut = m_model.ReadOut(event->position().toPoint().y()))
        setWindowTitle(QString::fromStdString(*readOut));
    QWidget::mouseMoveEvent(event);
}

void TDlgSideView::PrintClick()
{
    // Errors thrown while choosing the printer or printing end here, in RunGuarded.
    RunGuarded(this, [this] {
        PrintJob job;
        job.documentName = QString::fromLatin1(kPrintJobName);
        job.orientation = QPageLayout::Landscape;
        // The PDF name is offered only when no printer is installed and the page goes to a file.
        job.pdfFileName = WindowFileName(elevationPdfName(m_project.FileName));
        PrintPage(this, job, [this](QPainter& painter, QPrinter& printer) { PaintPrintout(painter, printer); });
    });
}

void TDlgSideView::PaintPrintout(QPainter& painter, const QPrinter& printer) const
{
    // The paper font is set before the text height is read, so the height is measured with that
    // font on the printer's device.
    painter.setFont(PaperFont(font()));
    const ElevationPage page{printer.width(), printer.height(), printer.resolution(),
                             painter.fontMetrics().height()};
    PaintElevation(painter, elevationPrintScene(m_model, page), Qt::white, Qt::black);
}

}  // namespace quarlo
