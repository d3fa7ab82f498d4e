#include "view/TableScale.h"
#include <algorithm>
#include <cmath>

QRect TableScale::Map(const QRect &design) const
{
    if (scale == 1.0 && left == 0.0 && top == 0.0)
        return design;
    // Place and size rounded apart, so that equal sizes stay equal wherever they lie.
    const auto round = [](double v) { return int(std::lround(v)); };
    return QRect(round(left + design.x() * scale), round(top + design.y() * scale), round(design.width() * scale),
                 round(design.height() * scale));
}

QSize DesignTableArea(const QSize &chrome)
{
    return QSize(std::max(1, DesignWindowWidth - std::max(0, chrome.width())),
                 std::max(1, DesignWindowHeight - std::max(0, chrome.height())));
}

TableScale FitTable(const QSize &area, const QSize &design)
{
    if (area.isEmpty() || design.isEmpty() || area == design)
        return {};
    const double scale = std::min(double(area.width()) / design.width(), double(area.height()) / design.height());
    return {scale, (area.width() - design.width() * scale) / 2.0, (area.height() - design.height() * scale) / 2.0};
}

QSize MinimumTableArea(const QSize &design)
{
    return QSize(int(std::ceil(design.width() * MinimumTableScale)),
                 int(std::ceil(design.height() * MinimumTableScale)));
}
