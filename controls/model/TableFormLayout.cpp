/*
 * Computes pixel layouts for a table's edit window: LayoutTableForm stacks the shown parts a
 * margin apart and sizes the client area around them, GridSize sizes the grid for a window of rows
 * and columns, and SnapTableForm turns a dragged size into whole rows and columns. Snapper builds
 * four candidate windows from one request and scores each by its overshoot of the dragged size.
 */
#include "TableFormLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Exception.h"

namespace quarlo {

namespace {

LayoutRect at(int left, int top, LayoutSize size) {
    return {left, top, size.width, size.height};
}

// Left edge that centres `width` in the gap between two rectangles.
int centredIn(const LayoutRect& before, const LayoutRect& after, int width) {
    // Example: before.right() 79, after.left 83, width 75 gives (79 + 83 - 75) / 2 = 43.5, rounded
    // to 44, so the part straddles the gap.
    return static_cast<int>(std::lround((before.right() + after.left - width) / 2.0));
}

// Only parts whose flag is set count, each row by its rightmost part: Remove for the row buttons,
// Cancel for OK and Cancel, the file name, Read and Paste for the import group.
int rightmost(const TableFormParts& parts, const TableFormGeometry& g) {
    int right = g.grid.right();
    const auto include = [&right](bool shown, const LayoutRect& rect) {
        if (shown) {
            right = std::max(right, rect.right());
        }
    };
    include(parts.chartShown, g.chart);
    include(parts.rowButtonsShown, g.remove);
    include(parts.okCancelShown, g.cancel);
    for (const LayoutRect* rect : {&g.fileEdit, &g.read, &g.paste}) {
        include(parts.importShown, *rect);
    }
    include(parts.commentsShown, g.comments);
    // The picture counts only with a height, matching the layout, which moves past it only then.
    include(parts.image.height > 0, g.image);
    return right;
}

void placeRowButtons(const TableFormParts& p, TableFormGeometry& g, int top) {
    const int m = p.margin;
    g.add = at(m, top, p.add);
    g.insert = at(g.add.right() + m, top, p.insert);
    g.remove = at(g.insert.right() + m, top, p.remove);
}

void placeOkCancel(const TableFormParts& p, TableFormGeometry& g, int top) {
    // Reads g.add, g.insert and g.remove, so it relies on those rectangles already being in g.
    g.ok = at(centredIn(g.add, g.insert, p.ok.width), top, p.ok);
    g.cancel = at(centredIn(g.insert, g.remove, p.cancel.width), top, p.cancel);
}

// Label and file name, then Browse, View/Edit and Read, then Paste under Read's right edge.
// Returns the bottom of the group.
int placeImport(const TableFormParts& p, TableFormGeometry& g, int top) {
    const int m = p.margin;
    const int lineHeight = std::max(p.fileLabel.height, p.fileEdit.height);
    // Label and edit are centred on one line: with heights 13 and 21 the line is 21 high and the
    // label sits 4 pixels down.
    g.fileLabel = at(2 * m, top + (lineHeight - p.fileLabel.height) / 2, p.fileLabel);
    g.fileEdit = at(g.fileLabel.right() + m, top + (lineHeight - p.fileEdit.height) / 2, p.fileEdit);
    const int buttonsTop = top + lineHeight + m;
    g.browse = at(2 * m, buttonsTop, p.browse);
    g.view = at(g.browse.right() + m, buttonsTop, p.view);
    g.read = at(g.view.right() + m, buttonsTop, p.read);
    const int pasteTop = buttonsTop + std::max({p.browse.height, p.view.height, p.read.height}) + m;
    // Paste's right edge lines up with Read's; a Paste wider than that allows is held at the 2m
    // indent. With m 4 and widths 60, 80, 110, Read ends at 266 and a 177-wide Paste starts at 89.
    g.paste = at(std::max(2 * m, g.read.right() - p.paste.width), pasteTop, p.paste);
    return g.paste.bottom();
}

}  // namespace

TableFormGeometry LayoutTableForm(const TableFormParts& p) {
    const int m = p.margin;
    TableFormGeometry g;
    if (p.chartShown) {
        g.chart = at(m, m, p.chart);
    }
    // The grid starts a margin below the chart, or at the top margin without one.
    g.grid = at(m, p.chartShown ? g.chart.bottom() + m : m, p.grid);
    const int rowTop = g.grid.bottom() + m;
    // One step down past the row buttons, none when they are hidden.
    int b = 0;
    if (p.rowButtonsShown) {
        placeRowButtons(p, g, rowTop);
        // With margin 4 and buttons 25 high, b is 29.
        b = m + std::max({p.add.height, p.insert.height, p.remove.height});
    }
    int below = rowTop + b;  // top of what comes next
    if (p.okCancelShown) {
        // OK and Cancel stand three margins below the row buttons' bottom, or below the grid's
        // when those are hidden.
        placeOkCancel(p, g, rowTop + 2 * m + b);
        below = std::max(g.ok.bottom(), g.cancel.bottom()) + 2 * m;
    }
    if (p.importShown) {
        // The extra margin without OK and Cancel makes the import group start two margins below
        // whatever precedes it either way.
        below = placeImport(p, g, p.okCancelShown ? below : below + m) + 2 * m;
    }
    if (p.commentsShown) {
        g.comments = at(m, below, p.comments);
        below = g.comments.bottom() + m;
    }
    // The image rectangle is set even when empty; `below` only moves past a picture with a height.
    g.image = at(m, below, p.image);
    if (p.image.height > 0) {
        below = g.image.bottom() + m;
    }
    // `below` already ends with at least one margin, so only the width adds one.
    g.client = {rightmost(p, g) + m, below};
    return g;
}

LayoutSize GridSize(const GridMetrics& grid, const GridWindow& window, int rowCount) {
    const int columnCount = static_cast<int>(grid.columnWidths.size());
    int width = 2 * grid.frame + grid.numberColumnWidth;
    // Columns outside [0, column count) are skipped, so a window reaching past the last column
    // adds only columns that exist.
    const int last = std::min(window.firstColumn + window.columns, columnCount);
    for (int c = std::max(window.firstColumn, 0); c < last; ++c) {
        width += grid.columnWidths[static_cast<std::size_t>(c)];
    }
    if (window.rows < rowCount) {
        width += grid.verticalScrollBar;
    }
    // Example with the defaults, three 64-pixel columns all shown and 10 of 20 rows: width 2 + 32
    // + 192 + 16 = 242, height 2 + 25 + 250 = 277.
    int height = 2 * grid.frame + grid.headerHeight + window.rows * grid.rowHeight;
    if (window.columns < columnCount) {
        height += grid.horizontalScrollBar;
    }
    return {width, height};
}

namespace {

// Holds the request by reference, so it must not outlive it.
class Snapper {
public:
    explicit Snapper(const SnapRequest& request)
        : r(request), columnCount(static_cast<int>(request.grid.columnWidths.size())) {}

    SnapResult candidate(int index) const {
        const bool fitColumns = index == 1 || index == 3;
        const bool fitRows = index == 2 || index == 3;
        SnapResult result;
        result.candidate = index;
        GridWindow& w = result.window;
        w = {0, columnCount, 0, r.rowCount};
        if (fitRows) {
            // Rows are fitted first, because fitting columns measures the window's width with the
            // vertical scroll bar that the row count brings.
            fittedRows(w, fitColumns);
        }
        if (fitColumns) {
            fittedColumns(w);
        }
        const LayoutSize grid = GridSize(r.grid, w, r.rowCount);
        // Only the width is raised to minimumWidth; the height is chrome plus grid.
        result.size = {std::max(r.chrome.width + grid.width, r.minimumWidth), r.chrome.height + grid.height};
        return result;
    }

    // The area of the candidate that lies outside the dragged rectangle, in 64 bits so the
    // products cannot overflow. Example: dragged 400 by 300, candidate 420 by 280: 300 * 20 =
    // 6000.
    std::int64_t overshoot(LayoutSize size) const {
        const std::int64_t w = size.width, h = size.height;
        const std::int64_t W = r.dragged.width, H = r.dragged.height;
        if (w <= W && h <= H) {
            return 0;
        }
        if (w <= W) {
            return W * (h - H);
        }
        if (h <= H) {
            return H * (w - W);
        }
        return w * h - W * H;
    }

private:
    // Leaves out minimumWidth; `takes` checks that separately.
    int windowWidth(const GridWindow& w) const { return r.chrome.width + GridSize(r.grid, w, r.rowCount).width; }

    // Whole columns from the first one in view rightwards, then leftwards, while the window is
    // still narrower than its other parts or the next column fits the dragged width.
    void fittedColumns(GridWindow& w) const {
        if (!r.widthDragged) {
            w.firstColumn = r.current.firstColumn;
            w.columns = r.current.columns;
            return;
        }
        // The clamp needs at least one column, which SnapTableForm ensures before any candidate is
        // built.
        w.firstColumn = std::clamp(r.current.firstColumn, 0, columnCount - 1);
        w.columns = 0;
        const auto takes = [&](int column) {
            const int width = windowWidth(w);
            // A column is taken while the window is still below its minimum width, even past the
            // dragged width, or while it fits the dragged width.
            return width < r.minimumWidth ||
                   width + r.grid.columnWidths[static_cast<std::size_t>(column)] <= r.dragged.width;
        };
        while (w.firstColumn + w.columns < columnCount && takes(w.firstColumn + w.columns)) {
            ++w.columns;
        }
        while (w.firstColumn > 0 && takes(w.firstColumn - 1)) {
            --w.firstColumn;
            ++w.columns;
        }
        // At least one column, even when none fits.
        if (w.columns == 0) {
            w.columns = 1;
        }
    }

    // Whole rows, at least one, while the window stays within the dragged height; the first
    // row in view moves up when fewer rows remain below it.
    void fittedRows(GridWindow& w, bool horizontalBar) const {
        if (!r.heightDragged) {
            w.firstRow = r.current.firstRow;
            w.rows = r.current.rows;
            return;
        }
        GridWindow probe = w;
        // When columns will be fitted, zero columns make GridSize add the horizontal bar, so rows
        // are counted as if the bar is there.
        probe.columns = horizontalBar ? 0 : columnCount;
        const auto heightFor = [&](int rows) {
            probe.rows = rows;
            return r.chrome.height + GridSize(r.grid, probe, r.rowCount).height;
        };
        // One row to start, zero for an empty table.
        int rows = std::min(1, r.rowCount);
        while (rows < r.rowCount && heightFor(rows + 1) <= r.dragged.height) {
            ++rows;
        }
        w.rows = rows;
        // Keeps the view inside the table: 100 rows, 10 fitted and a first row of 95 give 90.
        w.firstRow = std::clamp(r.current.firstRow, 0, r.rowCount - rows);
    }

    const SnapRequest& r;
    int columnCount;
};

}  // namespace

SnapResult SnapTableForm(const SnapRequest& request) {
    if (request.grid.columnWidths.empty()) {
        throw Exception("There must be at least 2 columns in grid");
    }
    const Snapper snapper(request);
    SnapResult best = snapper.candidate(0);
    std::int64_t least = snapper.overshoot(best.size);
    // The strict comparison keeps the earlier candidate on ties, giving the order everything,
    // rows, columns, both.
    for (const int index : {2, 1, 3}) {
        const SnapResult next = snapper.candidate(index);
        const std::int64_t over = snapper.overshoot(next.size);
        if (over < least) {
            best = next;
            least = over;
        }
    }
    return best;
}

}  // namespace quarlo
