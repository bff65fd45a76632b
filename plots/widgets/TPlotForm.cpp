/*
 * A window showing one graph with a movable legend widget and a menu of commands for it. It keeps
 * m_fullRange, the whole data range, and m_viewRange, the part shown, which a left-button drag
 * zooms into and a right click zooms out of. All drawing goes through PaintPlot to PaintPlotScene
 * with a PlotTarget: ScreenTarget for the window, PaperTarget for printed and PDF pages through
 * PaintPage, and image targets through PaintImage. Menu commands change fields of m_plot and then
 * rebuild the legend, move it or just repaint, and m_pageSetup carries the page choices from one
 * print or PDF export to the next.
 */
#include "TPlotForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QShortcut>

#include <algorithm>

#include "ActiveCurveFlags.h"
#include "ImageAttributes.h"
#include "LegendNames.h"
#include "Messages.h"
#include "ModelFileNames.h"
#include "PlotCurves.h"
#include "PlotImageFile.h"
#include "PlotLayout.h"
#include "PlotLegend.h"
#include "PlotLegendView.h"
#include "PlotMarks.h"
#include "PlotMenu.h"
#include "PlotPixels.h"
#include "PlotPrinting.h"
#include "PlotText.h"
#include "PlotZoom.h"
#include "SaveFileDialog.h"
#include "TGraphPlot.h"
#include "TdlgFormat.h"
#include "TfrmActiveLines.h"
#include "TfrmGraphCaption.h"
#include "TfrmLineNames.h"

namespace quarlo {

namespace {

constexpr int kFontPixels = 14;
constexpr int kLegendFontPixels = 15;
constexpr QSize kRestoredSize(640, 440);

// The file types of Save To Disk, in the order of kImageTypeOrder.
const QStringList kImageTypes{QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("PNG image (*.png)"),
                              QStringLiteral("SVG drawing (*.svg)")};
// Indexed by the type the save dialog returns, so it must stay in the order of kImageTypes.
constexpr ImageFileType kImageTypeOrder[] = {ImageFileType::Bitmap, ImageFileType::Png, ImageFileType::Svg};
const QStringList kPdfType{QStringLiteral("PDF documents (*.pdf)")};

QFont pixelFont(int pixels)
{
    QFont font(QString::fromLatin1(kPlotFontFamily));
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

TPlotForm::TPlotForm(TGraphPlot& plot, const QString& name, QWidget* parent) : QWidget(parent), m_plot(plot)
{
    setObjectName(name);
    setWindowTitle(QString::fromLatin1(kInitialCaption));
    // Qt does not clear the area before painting; PaintPlotScene paints the whole window, starting
    // with its white background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(pixelFont(kFontPixels));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    m_legend = new PlotLegendView(this);
    m_legend->setFont(pixelFont(kLegendFontPixels));
    connect(m_legend, &PlotLegendView::ItemDoubleClicked, this,
            [this](int item) { RunGuarded(this, [&] { LegendDblClick(item); }); });
    m_rubberBand = new QRubberBand(QRubberBand::Rectangle, this);

    PlotMenuCommands commands;
    commands.PlotMenuClick = [this] { PlotMenuClick(); };
    commands.PlotLegendClick = [this] { PlotLegendClick(); };
    commands.CurveClick = [this](int curve) { ToggleCurve(curve); };
    commands.PlotMarkersClick = [this] { PlotMarkersClick(); };
    commands.MarkClick = [this](int tag) { MarkClick(tag); };
    commands.SizeClick = [this](int tag) { SizeClick(tag); };
    commands.WidthClick = [this](int tag) { WidthClick(tag); };
    commands.PlotCaptionClick = [this] { PlotCaptionClick(); };
    commands.mLineNameClick = [this] { mLineNameClick(); };
    commands.ActiveGraphsClick = [this] { ActiveGraphsClick(); };
    commands.PlotPrintClick = [this] { PlotPrintClick(); };
    commands.PlotPageClick = [this] { PlotPageClick(); };
    commands.PlotSaveClick = [this] { PlotSaveClick(); };
    commands.PlotExportPdfClick = [this] { PlotExportPdfClick(); };
    m_menu = std::make_unique<PlotMenu>(*this, std::move(commands));
    // Ctrl+Z opens the graph's menu; the context lets it work while the legend, a child, has the
    // focus.
    auto* menuKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this, this, &TPlotForm::popUpPlotMenu);
    menuKey->setContext(Qt::WidgetWithChildrenShortcut);

    // Runs last, after the legend and the menu exist, since CurvesChanged and FormResize use both.
    FormCreate();
}

TPlotForm::~TPlotForm() = default;

void TPlotForm::FormCreate()
{
    // The graph opens on all its data, and ZoomOut is bounded by this full range.
    m_viewRange = DataRange(m_plot);
    m_fullRange = m_viewRange;
    ActivateCurves(m_plot);
    m_plot.LegendFont = PointSizeOfPixels(kLegendFontPixels, logicalDpiY());
    CurvesChanged();
    // On creation the legend goes to the graph's corner.
    FormResize(true);
}

QSize TPlotForm::sizeHint() const
{
    return kRestoredSize;
}

QMenu* TPlotForm::ChildMenu()
{
    return m_menu->Menu();
}

PlotTarget TPlotForm::ScreenTarget() const
{
    PlotTarget target;
    target.Ppi = {logicalDpiX(), logicalDpiY()};
    target.FullRect = {0, 0, width(), height()};
    // The text height sets the room for titles and labels, so a new SizeFont moves the graph's
    // rectangle.
    const int h = TargetTextHeight(font(), *this, m_plot.SizeFont);
    target.PlotRect = ScreenPlotRect(m_plot, target.FullRect, target.Ppi, h);
    target.Paper = false;
    return target;
}

PlotMapping TPlotForm::screenMapping() const
{
    // The mapping is worked out anew on each call, so mouse positions follow the current window
    // size and zoom.
    return {m_viewRange, ScreenTarget().PlotRect, m_plot.XOnTop};
}

void TPlotForm::PaintPlot(QPainter& painter, const PlotTarget& target) const
{
    // The legend's place and the window's size let a paper or image target set its legend box in
    // the same proportion.
    PaintPlotScene(painter, m_plot, m_viewRange, target, {toPixelPoint(m_legend->pos()), toPixelSize(size())});
}

void TPlotForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_paintGuard.Run(*this, painter, [&] { PaintPlot(painter, ScreenTarget()); });
    // After the first paint, resizes keep the legend where it is, only kept inside the window;
    // before it they put it back in the graph's corner.
    m_opening = false;
}

void TPlotForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunGuarded(this, [&] { FormResize(m_opening); });
}

void TPlotForm::FormResize(bool legendToCorner)
{
    const PixelSize legendSize = toPixelSize(m_legend->size());
    PixelRect legend = toPixelRect(m_legend->geometry());
    if (legendToCorner)
        legend = LegendAtCorner(ScreenTarget().PlotRect, legendSize);
    // Whichever place was chosen, KeepInside keeps the legend within the window's size.
    legend = KeepInside(legend, toPixelSize(size()));
    m_legend->move(legend.Left, legend.Top);
    update();
}

void TPlotForm::SetupLegend(int size)
{
    const LegendFont legendFont = LegendFontFor(size, m_plot.LegendFont);
    QFont font = m_legend->font();
    // The point size is held at 1 or more, since a font needs a positive size.
    font.setPointSize(std::max(legendFont.PointSize, 1));
    m_legend->setFont(font);
    m_legend->SetItemHeight(legendFont.ItemHeight);
    // The legend is refitted from its design width, with a quarter inch of the screen's resolution
    // as the extra room.
    m_legend->FitToItems(kLegendDesignWidth, logicalDpiX() / 4);
}

void TPlotForm::CurvesChanged()
{
    const std::vector<LegendEntry> entries = LegendEntries(m_plot);
    setLegendEntries(entries);
    m_menu->SetCurveEntries(entries);
    FormResize(false);
}

// The legend's items, its note on the marked points (which comes and goes with the curves
// shown) and its size.
void TPlotForm::setLegendEntries(const std::vector<LegendEntry>& entries)
{
    m_legend->SetEntries(entries);
    m_legend->SetNote(MarkNote(m_plot.Marks, entries));
    // The legend keeps its current width here and is refitted to its items.
    m_legend->FitToItems(m_legend->width(), logicalDpiX() / 4);
    m_legend->setVisible(LegendVisible(m_plot, entries));
}

// The legend's texts and marks again, without rebuilding the menu: this runs from a curve
// entry of the menu itself, which must outlive its own command.
void TPlotForm::refreshLegend()
{
    const std::vector<LegendEntry> entries = LegendEntries(m_plot);
    setLegendEntries(entries);
    m_menu->Refresh(m_plot, entries);
    // The note's line comes and goes with the marked curves: the legend stays inside.
    FormResize(false);
}

void TPlotForm::PlotMenuClick()
{
    m_menu->Refresh(m_plot, m_legend->Entries());
}

void TPlotForm::PlotLegendClick()
{
    m_plot.ShowLegend = !m_plot.ShowLegend;
    refreshLegend();
}

void TPlotForm::ToggleCurve(int curveIndex)
{
    // The plot may have been read again since the entry was made; an entry for a curve
    // that is gone does nothing.
    if (curveIndex < 0 || curveIndex >= m_plot.CurveCount())
        return;
    TLine& curve = m_plot.Curve(curveIndex);
    curve.Shown = !curve.Shown;
    try {
        refreshLegend();
    } catch (...) {
        // The legend could not be built for the change: the curve stays as the legend shows it.
        curve.Shown = !curve.Shown;
        throw;
    }
}

void TPlotForm::LegendDblClick(int item)
{
    // The index comes from the legend's own entries, and each entry names a curve, which
    // ToggleCurve checks again.
    const std::vector<LegendEntry>& entries = m_legend->Entries();
    if (item >= 0 && item < static_cast<int>(entries.size()))
        ToggleCurve(entries[static_cast<std::size_t>(item)].CurveIndex);
}

void TPlotForm::mousePressEvent(QMouseEvent* event)
{
    RunGuarded(this, [&] { PaintBoxMouseDown(event->position().toPoint(), event->button()); });
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event)
{
    RunGuarded(this, [&] { PaintBoxMouseMove(event->position().toPoint()); });
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event)
{
    RunGuarded(this, [&] { FormMouseUp(event->position().toPoint(), event->button()); });
}

void TPlotForm::PaintBoxMouseDown(QPoint at, Qt::MouseButton button)
{
    const PlotMapping mapping = screenMapping();
    // Presses outside the graph's rectangle do nothing, so a zoom drag only ever starts inside it.
    if (!mapping.Rect().Contains(toPixelPoint(at)))
        return;
    if (button == Qt::LeftButton) {
        m_zoomDragging = true;
        m_anchor = at;
        m_corner = at;
        m_rubberBand->setGeometry(QRect(m_anchor, m_corner).normalized());
        m_rubberBand->show();
    } else if (button == Qt::RightButton) {
        // The right button zooms out around the data point under the pointer, no further than the
        // full range.
        m_viewRange = ZoomOut(m_viewRange, m_fullRange, mapping.ToData(toPixelPoint(at)));
        update();
    }
}

void TPlotForm::PaintBoxMouseMove(QPoint at)
{
    const PlotMapping mapping = screenMapping();
    // The pointer is held to the graph's rectangle, so the read-out and the rubber band stop at
    // the graph's edge when it leaves.
    const PixelPoint inside = ClampToRect(toPixelPoint(at), mapping.Rect());
    const TFloatPoint data = mapping.ToData(inside);
    setWindowTitle(QString::fromStdString(CoordinateReadout(m_plot.Caption, data.X, data.Y)));
    if (m_zoomDragging) {
        m_corner = toQPoint(inside);
        m_rubberBand->setGeometry(QRect(m_anchor, m_corner).normalized());
    }
}

void TPlotForm::FormMouseUp(QPoint at, Qt::MouseButton button)
{
    // Releases of other buttons, or without a drag begun, are ignored.
    if (button != Qt::LeftButton || !m_zoomDragging)
        return;
    m_zoomDragging = false;
    m_rubberBand->hide();
    // A drag too small to count as a rectangle, such as a plain click, only hides the band and
    // leaves the view as it was.
    if (!IsZoomRectangle(toPixelPoint(m_anchor), toPixelPoint(at)))
        return;
    const PlotMapping mapping = screenMapping();
    // The anchor lies inside already, since the press was checked; only the end needs holding to
    // the graph.
    const PixelPoint end = ClampToRect(toPixelPoint(at), mapping.Rect());
    m_viewRange = ZoomIn(m_fullRange, mapping.ToData(toPixelPoint(m_anchor)), mapping.ToData(end));
    update();
}

void TPlotForm::SetProjectFileName(std::function<std::string()> projectFileName)
{
    m_projectFileName = std::move(projectFileName);
}

std::string TPlotForm::proposedFileName(const char* extension) const
{
    // Without a project name provider the name is built from an empty project name.
    return GraphFileName(m_projectFileName ? m_projectFileName() : std::string(), m_plot.Caption, extension);
}

void TPlotForm::PaintPage(QPainter& painter, const PrintedPage& page) const
{
    painter.setFont(PaperFont(font()));
    // Measured after the paper font is set, on the page's own device, so the titles' room fits the
    // paper.
    const int h = TargetTextHeight(painter.font(), *painter.device(), m_plot.SizeFont);
    PaintPlot(painter, PaperTarget(m_plot, m_pageSetup.Margins(), page, h));
}

void TPlotForm::PaintImage(QPainter& painter, const PixelRect& full) const
{
    PlotTarget target;
    // The image takes the window's resolution, while its text height is measured on the image's
    // own device.
    target.Ppi = {logicalDpiX(), logicalDpiY()};
    target.FullRect = full;
    const int h = TargetTextHeight(painter.font(), *painter.device(), m_plot.SizeFont);
    target.PlotRect = ImagePlotRect(m_plot, full, target.Ppi, h);
    // Marked as paper, so the image gets the framed legend box that the window's legend control
    // cannot give it.
    target.Paper = true;
    PaintPlot(painter, target);
}

void TPlotForm::PlotMarkersClick()
{
    m_menu->CheckMarkers(m_plot.Markers);
}

void TPlotForm::MarkClick(int tag)
{
    m_plot.Markers = tag;
    update();
}

void TPlotForm::SizeClick(int tag)
{
    m_plot.SizeFont = tag;
    // A new text size changes the graph's rectangle, so the legend is refitted and moved back to
    // the corner.
    SetupLegend(tag);
    FormResize(true);
}

void TPlotForm::WidthClick(int tag)
{
    m_plot.WidthLine = tag;
    update();
}

void TPlotForm::PlotCaptionClick()
{
    TfrmGraphCaption dialog(m_plot.GraphTitle, m_plot.GraphTitleOnTop, this);
    dialog.exec();
    m_plot.GraphTitle = dialog.Title();
    m_plot.GraphTitleOnTop = dialog.OnTop();
    FormResize(false);
}

void TPlotForm::mLineNameClick()
{
    TfrmLineNames dialog(CurveNameList(m_plot), CurveColorSlots(m_plot), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Names and flags change only when the dialog is accepted.
    ApplyLegendNames(m_plot, dialog.NameList());
    CurvesChanged();
}

void TPlotForm::ActiveGraphsClick()
{
    TfrmActiveLines dialog(CurveNameList(m_plot), ActiveFlagList(m_plot), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ApplyActiveFlags(m_plot, dialog.FlagList());
    CurvesChanged();
}

void TPlotForm::PlotPrintClick()
{
    const PrintJob job =
        m_pageSetup.Job(QString::fromStdString(m_plot.Caption), WindowFileName(proposedFileName("pdf")));
    // m_pageSetup is handed over so the printer and page chosen in the print dialog are kept for
    // the next print.
    PrintPlotPage(this, m_pageSetup, job, [this](QPainter& painter, const PrintedPage& page) { PaintPage(painter, page); });
}

void TPlotForm::PlotPageClick()
{
    m_pageSetup.Execute(this);
}

void TPlotForm::PlotSaveClick()
{
    const std::optional<ChosenFile> chosen = AskSaveFile(
        this, QStringLiteral("Save To Disk"), ProposedSavePath(WindowFileName(proposedFileName("bmp"))),
        kImageTypes);
    if (!chosen)
        return;
    const ImageFile file = ImageFileFor(ModelFileName(chosen->path), kImageTypeOrder[chosen->typeIndex]);
    // When ImageFileFor gives a path that differs from the chosen one, as with an added extension,
    // the user is asked before that file is replaced.
    if (WindowFileName(file.Path) != chosen->path && !MayReplace(this, WindowFileName(file.Path)))
        return;
    TdlgFormat attributes(file.Type, AvailableImageMemory(), this);
    const int result = attributes.exec();
    // kAbort is the format dialog's result for a request larger than the memory at hand.
    if (result == TdlgFormat::kAbort) {
        ShowInformation(this, QString::fromLatin1(kNotEnoughMemory));
        return;
    }
    if (result != QDialog::Accepted)
        return;
    const bool written = WritePlotImage(file, attributes.Request(), QString::fromStdString(m_plot.Caption), font(),
                                        [this](QPainter& painter, const PixelRect& full) { PaintImage(painter, full); });
    // A failed write is reported as too little memory.
    if (!written)
        ShowInformation(this, QString::fromLatin1(kNotEnoughMemory));
}

void TPlotForm::PlotExportPdfClick()
{
    const std::optional<ChosenFile> chosen = AskSaveFile(
        this, QStringLiteral("Export PDF"), ProposedSavePath(WindowFileName(proposedFileName("pdf"))), kPdfType);
    if (!chosen)
        return;
    const QString path = WithPdfExtension(chosen->path);
    // As for images, a name that gets ".pdf" added asks before an existing file is replaced.
    if (path != chosen->path && !MayReplace(this, path))
        return;
    const PrintJob job = m_pageSetup.Job(QString::fromStdString(m_plot.Caption), path);
    WritePdfPage(path, job, [this](QPainter& painter, const PrintedPage& page) { PaintPage(painter, page); });
}

// The menu's shortcut drops it down from the menu bar it stands in, or over the window.
void TPlotForm::popUpPlotMenu()
{
    QMenu* menu = m_menu->Menu();
    // Only a visible menu bar holding the menu opens it; otherwise the menu pops up at the
    // window's top left corner.
    for (QObject* holder : menu->menuAction()->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(holder); bar && bar->isVisible()) {
            bar->setActiveAction(menu->menuAction());
            return;
        }
    }
    menu->popup(mapToGlobal(QPoint(0, 0)));
}

}  // namespace quarlo
