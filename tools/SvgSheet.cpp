// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SvgSheet.h"
#include <QColor>
#include <QGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>

// One drawn element: its shape (a path, in the painter's coordinates), the attributes
// that place and paint it, and the clips it lies in (paths in the picture's coordinates).
struct SvgSheet::Item {
    // Ends in a bar when the even-odd rule applies. The mark keeps one outline under two fill
    // rules apart as map keys, and Document takes it off before writing.
    QString shape;
    QString transform; // the transform attribute, or none
    QString attributes;
    // Outermost first. Document nests one group per entry, so the order decides how much two
    // neighbouring items can share.
    QStringList clips;
    // Compares all four fields; Document relies on it to find how many leading items two pictures
    // have in common.
    bool operator==(const Item &) const = default;
};

namespace {

// A number with at most `decimals` decimals and nothing written that can go: 0.50 is ".5".
QString Number(qreal value, int decimals)
{
    // The 'f' format never gives an exponent, so trimming zeros from the end cannot damage one.
    QString text = QString::number(value, 'f', decimals);
    // Only text with a point is trimmed: 100 written with no decimals must not become 1.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // Small negatives round to this: -0.0004 at 3 decimals gives -0.000, trimmed to -0.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

// Path data written number after number: a space only where the next number's sign or
// point does not part it from the one before (after a command letter, none at all).
class PathWriter {
public:
    void Command(char c)
    {
        text_ += QLatin1Char(c);
        // This also makes the stale lastHadPoint_ harmless, since Add looks at it only after a
        // number.
        afterNumber_ = false;
    }
    // Adding 1, .5, .25 and -3 gives "1 .5.25-3". The second point can only start a new number
    // because .5 already has one, while after 1 a space is needed or the text would read 1.5.
    void Add(const QString &number)
    {
        if (afterNumber_ && !number.startsWith(QLatin1Char('-'))
            && !(number.startsWith(QLatin1Char('.')) && lastHadPoint_))
            text_ += QLatin1Char(' ');
        text_ += number;
        afterNumber_ = true;
        lastHadPoint_ = number.contains(QLatin1Char('.'));
    }
    const QString &Text() const { return text_; }

private:
    QString text_;
    bool afterNumber_ = false;
    bool lastHadPoint_ = false;
};

// The path's data. Its precision follows its size, so a shape drawn at many sizes (a pip
// one unit tall, scaled) is written the same each time and keeps its curves exact.
QString PathData(const QPainterPath &path, int decimals = -1)
{
    // About 5000 steps across the larger side: an extent of 71 gives log10(70.4) = 1.85, so 2
    // decimals, and an extent of 1 gives 4. The floor of 0.001 avoids dividing by zero for a path
    // that is a single point, and the clamp then holds it to 6.
    if (decimals < 0) {
        const QRectF box = path.controlPointRect();
        const qreal extent = std::max({box.width(), box.height(), 1e-3});
        decimals = std::clamp(int(std::ceil(std::log10(5000.0 / extent))), 1, 6);
    }
    PathWriter d;
    QPointF start;
    int subpathElements = 0;
    const auto point = [&](const QPointF &p) {
        d.Add(Number(p.x(), decimals));
        d.Add(Number(p.y(), decimals));
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d.Command('M');
            start = e;
            subpathElements = 0;
            point(e);
            break;
        case QPainterPath::LineToElement:
            // The count keeps a lone line from a point to itself as a line, since closing straight
            // after the move would lose it. After a Z the current point is the start again, so
            // later elements still follow on correctly.
            ++subpathElements;
            // Qt closes a subpath with a line back to its start: a closed outline, strokes joined there.
            if (QPointF(e) == start && subpathElements > 1) {
                d.Command('Z');
                break;
            }
            d.Command('L');
            point(e);
            break;
        case QPainterPath::CurveToElement:
            ++subpathElements;
            d.Command('C');
            point(e);
            // Qt stores a curve as three elements, this one and two data elements. All three
            // points are written here and the index skips the two, so the data case below has
            // nothing to do.
            if (i + 2 < path.elementCount()) {
                point(path.elementAt(i + 1));
                point(path.elementAt(i + 2));
                // An ellipse ends where it began: closed, so that its outline has no caps there.
                const bool last = i + 3 >= path.elementCount() || path.elementAt(i + 3).isMoveTo();
                // Checked only on the last curve of a subpath; one that merely passes through the
                // start stays open.
                if (last && QPointF(path.elementAt(i + 2)) == start)
                    d.Command('Z');
            }
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    return d.Text();
}

// Leaves out alpha, which callers write as a separate opacity attribute when it is not 255.
QString Colour(const QColor &c) { return c.name(QColor::HexRgb); }

QString Opacity(const QColor &c) { return Number(c.alphaF(), 3); }

// Pointers into the collections that one picture is recorded into. The recording owns none of
// them, so they must outlive the painting.
struct Recording {
    std::vector<std::shared_ptr<SvgSheet::Item>> *items = nullptr;
    std::map<QString, QString> *gradients = nullptr; // definition without id -> id
    QStringList *problems = nullptr;
    QString picture;
};

// Stands in for a real drawing surface: updateState keeps the painter's current state, and each
// draw call joins that state to a shape and appends an item. Calls not overridden here, such as
// those for ellipses and text, reach drawPath or drawPolygon through Qt's base class. What cannot
// be expressed is reported through Problem and does not stop the painting.
class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(Recording recording)
        : QPaintEngine(PaintEngineFeatures(QPaintEngine::AllFeatures) & ~PaintEngineFeatures(QPaintEngine::PatternBrush)
                       & ~PaintEngineFeatures(QPaintEngine::PerspectiveTransform)
                       & ~PaintEngineFeatures(QPaintEngine::ConicalGradientFill)
                       & ~PaintEngineFeatures(QPaintEngine::PorterDuff)),
          r_(std::move(recording))
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &changed) override
    {
        // Only the parts flagged as changed are read; the members keep the rest from earlier
        // calls.
        const DirtyFlags dirty = changed.state();
        // Must come before the clip branches: Clip maps its path through transform_, so a clip set
        // together with a new transform would otherwise land in the old place.
        if (dirty & DirtyTransform)
            transform_ = changed.transform();
        if (dirty & DirtyPen)
            pen_ = changed.pen();
        if (dirty & DirtyBrush)
            brush_ = changed.brush();
        if (dirty & DirtyOpacity)
            opacity_ = changed.opacity();
        // Kept apart from the clip list, so that switching clipping off and on again brings the
        // same clips back.
        if (dirty & DirtyClipEnabled)
            clipEnabled_ = changed.isClipEnabled();
        if (dirty & DirtyClipPath)
            Clip(changed.clipOperation(), changed.clipPath());
        if (dirty & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(changed.clipRegion());
            Clip(changed.clipOperation(), path);
        }
        if ((dirty & DirtyCompositionMode) && changed.compositionMode() != QPainter::CompositionMode_SourceOver)
            Problem(QStringLiteral("a composition mode"));
    }

    void drawPath(const QPainterPath &path) override { Record(path, true); }

    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override
    {
        if (pointCount < 2)
            return;
        QPainterPath path;
        path.moveTo(points[0]);
        for (int i = 1; i < pointCount; ++i)
            path.lineTo(points[i]);
        // Adds the line back to the first point that PathData then writes as Z. A polyline stays
        // open and is recorded without a fill.
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        Record(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { Problem(QStringLiteral("a pixmap")); }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        Problem(QStringLiteral("an image"));
    }

private:
    void Problem(const QString &what)
    {
        const QString text = QStringLiteral("%1: %2 cannot be written").arg(r_.picture, what);
        // Each kind of problem is listed once per picture, however many elements cause it.
        if (!r_.problems->contains(text))
            r_.problems->append(text);
    }

    void Clip(Qt::ClipOperation operation, const QPainterPath &path)
    {
        // Mapped at once, because a clip stays where it was set even if the painter's transform
        // changes later. Document puts the clip on a group outside the items' own transforms, so
        // it has to be in picture coordinates.
        const QString mapped = PathData(transform_.map(path), 2);
        switch (operation) {
        case Qt::NoClip: clips_.clear(); break;
        case Qt::ReplaceClip: clips_ = {mapped}; break;
        // Nothing is intersected here: the paths are kept side by side, and nesting their groups
        // in the output gives the intersection.
        case Qt::IntersectClip: clips_.append(mapped); break;
        }
    }

    QString Gradient(const QGradient &g)
    {
        // Built without an id because this text is the key under which equal gradients are found.
        QString body;
        if (g.coordinateMode() != QGradient::LogicalMode)
            Problem(QStringLiteral("a gradient not in logical coordinates"));
        if (g.type() == QGradient::LinearGradient) {
            const auto &l = static_cast<const QLinearGradient &>(g);
            body = QStringLiteral(
                       "<linearGradient gradientUnits=\"userSpaceOnUse\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"")
                       .arg(Number(l.start().x(), 3), Number(l.start().y(), 3), Number(l.finalStop().x(), 3),
                            Number(l.finalStop().y(), 3));
        } else if (g.type() == QGradient::RadialGradient) {
            const auto &r = static_cast<const QRadialGradient &>(g);
            body = QStringLiteral("<radialGradient gradientUnits=\"userSpaceOnUse\" cx=\"%1\" cy=\"%2\" r=\"%3\"")
                       .arg(Number(r.center().x(), 3), Number(r.center().y(), 3), Number(r.radius(), 3));
            // Left out when it equals the centre, which is what SVG assumes without it.
            if (r.focalPoint() != r.center())
                body += QStringLiteral(" fx=\"%1\" fy=\"%2\"")
                            .arg(Number(r.focalPoint().x(), 3), Number(r.focalPoint().y(), 3));
        } else {
            Problem(QStringLiteral("a conical gradient"));
            return QStringLiteral("none");
        }
        if (g.spread() == QGradient::ReflectSpread)
            body += QStringLiteral(" spreadMethod=\"reflect\"");
        else if (g.spread() == QGradient::RepeatSpread)
            body += QStringLiteral(" spreadMethod=\"repeat\"");
        body += QLatin1Char('>');
        for (const QGradientStop &stop : g.stops()) {
            body +=
                QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"").arg(Number(stop.first, 4), Colour(stop.second));
            if (stop.second.alpha() != 255)
                body += QStringLiteral(" stop-opacity=\"%1\"").arg(Opacity(stop.second));
            body += QStringLiteral("/>");
        }
        body += g.type() == QGradient::LinearGradient ? QStringLiteral("</linearGradient>")
                                                      : QStringLiteral("</radialGradient>");
        // Equal definitions share one id, also between pictures. The number is the table's size in
        // base 36 before the insertion, so the first is g0 and the eleventh ga.
        auto found = r_.gradients->find(body);
        if (found == r_.gradients->end())
            found = r_.gradients->emplace(body, QStringLiteral("g%1").arg(r_.gradients->size(), 0, 36)).first;
        return QStringLiteral("url(#%1)").arg(found->second);
    }

    QString Fill()
    {
        const Qt::BrushStyle style = brush_.style();
        if (style == Qt::NoBrush)
            return QStringLiteral(" fill=\"none\"");
        if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern) {
            // Only reported: the definition carries the gradient's points as they are, without
            // this transform.
            if (!brush_.transform().isIdentity())
                Problem(QStringLiteral("a gradient's own transform"));
            return QStringLiteral(" fill=\"%1\"").arg(Gradient(*brush_.gradient()));
        }
        if (style != Qt::SolidPattern)
            Problem(QStringLiteral("a brush pattern"));
        QString fill = QStringLiteral(" fill=\"%1\"").arg(Colour(brush_.color()));
        if (brush_.color().alpha() != 255)
            fill += QStringLiteral(" fill-opacity=\"%1\"").arg(Opacity(brush_.color()));
        return fill;
    }

    QString Stroke()
    {
        // An empty result means no outline; Record tests for it to drop elements that paint
        // nothing.
        if (pen_.style() == Qt::NoPen || pen_.brush().style() == Qt::NoBrush)
            return {};
        if (pen_.style() != Qt::SolidLine)
            Problem(QStringLiteral("a dashed line"));
        if (pen_.brush().style() != Qt::SolidPattern)
            Problem(QStringLiteral("a line that is not of one colour"));
        const QColor c = pen_.color();
        QString stroke = QStringLiteral(" stroke=\"%1\"").arg(Colour(c));
        if (c.alpha() != 255)
            stroke += QStringLiteral(" stroke-opacity=\"%1\"").arg(Opacity(c));
        // A cosmetic pen keeps its width whatever the transform, hence the non-scaling attribute.
        // Width 0 is Qt's thinnest line and is raised to 1, since SVG draws nothing for a stroke
        // of width 0.
        if (pen_.isCosmetic())
            stroke += QStringLiteral(" vector-effect=\"non-scaling-stroke\" stroke-width=\"%1\"")
                          .arg(Number(std::max<qreal>(1.0, pen_.widthF()), 3));
        else if (pen_.widthF() != 1.0)
            stroke += QStringLiteral(" stroke-width=\"%1\"").arg(Number(pen_.widthF(), 3));
        // Flat caps, like width 1 and a mitre limit of 4, are SVG's defaults and are not written.
        if (pen_.capStyle() == Qt::SquareCap)
            stroke += QStringLiteral(" stroke-linecap=\"square\"");
        else if (pen_.capStyle() == Qt::RoundCap)
            stroke += QStringLiteral(" stroke-linecap=\"round\"");
        if (pen_.joinStyle() == Qt::BevelJoin)
            stroke += QStringLiteral(" stroke-linejoin=\"bevel\"");
        else if (pen_.joinStyle() == Qt::RoundJoin)
            stroke += QStringLiteral(" stroke-linejoin=\"round\"");
        else if (pen_.miterLimit() != 4.0)
            stroke += QStringLiteral(" stroke-miterlimit=\"%1\"").arg(Number(pen_.miterLimit(), 2));
        return stroke;
    }

    QString Transform() const
    {
        // The result starts with a space, or is empty for the identity, so callers can append it
        // straight after an element's name or its other attributes.
        const QTransform &t = transform_;
        if (t.isIdentity())
            return {};
        if (t.type() == QTransform::TxTranslate)
            return QStringLiteral(" transform=\"translate(%1 %2)\"").arg(Number(t.dx(), 3), Number(t.dy(), 3));
        // The four factors get more decimals than the offsets because they are multiplied by
        // coordinates, which enlarges their rounding error.
        return QStringLiteral(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
            .arg(Number(t.m11(), 5), Number(t.m12(), 5), Number(t.m21(), 5), Number(t.m22(), 5), Number(t.dx(), 3),
                 Number(t.dy(), 3));
    }

    void Record(const QPainterPath &path, bool filled)
    {
        if (path.isEmpty())
            return;
        const QString fill = filled ? Fill() : QStringLiteral(" fill=\"none\"");
        const QString stroke = Stroke();
        // Neither filled nor outlined: it would show nothing, so no item is made.
        if (fill == QLatin1String(" fill=\"none\"") && stroke.isEmpty())
            return;
        auto item = std::make_shared<SvgSheet::Item>();
        item->shape = PathData(path);
        // Without a fill the rule has no effect, so the mark is left off and the outline can share
        // a definition with an unmarked one.
        if (filled && path.fillRule() == Qt::OddEvenFill && fill != QLatin1String(" fill=\"none\""))
            item->shape += QLatin1Char('|'); // the even-odd rule, part of the shape
        // The shape is stored unmapped with its transform beside it, so the same shape at two
        // places gives the same text and can be defined once.
        item->transform = Transform();
        item->attributes = fill + stroke;
        // The painter's opacity covers fill and outline together, apart from the alpha already
        // written for each colour.
        if (opacity_ < 1.0)
            item->attributes += QStringLiteral(" opacity=\"%1\"").arg(Number(opacity_, 3));
        // With clipping off the list stays empty, even if clips are still remembered.
        if (clipEnabled_)
            item->clips = clips_;
        r_.items->push_back(std::move(item));
    }

    Recording r_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    qreal opacity_ = 1.0;
    bool clipEnabled_ = false;
    QStringList clips_;
};

// A surface with a size but no pixels, there so that a QPainter can be opened on the recording
// engine.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(QSize size, Recording recording) : size_(size), engine_(std::move(recording)) { }
    ~RecordingDevice() override = default;
    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Worked out from 96 dots per inch to agree with the resolutions below: 71 pixels are
        // 18.8, so 19 mm.
        case PdmWidthMM: return qRound(size_.width() * 25.4 / 96);
        case PdmHeightMM: return qRound(size_.height() * 25.4 / 96);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt's fixed-point form of the ratio 1, which must agree with the plain one above so that
        // one painter unit is one unit of the picture.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    // Mutable because paintEngine is const yet has to hand out a pointer the painter can change.
    mutable RecordingEngine engine_;
};

// One table for the whole process, emptied when a sheet is constructed. Items hold only ids into
// it, so finish a sheet and take its document before constructing the next.
std::map<QString, QString> &Gradients()
{
    static std::map<QString, QString> gradients;
    return gradients;
}

// Ids come from the caller and are written inside quoted attributes, so quotes, angle brackets and
// ampersands have to be replaced.
QString Escaped(const QString &id) { return id.toHtmlEscaped(); }

} // namespace

SvgSheet::SvgSheet() { Gradients().clear(); }
SvgSheet::~SvgSheet() = default;

// Records one picture by running the callback on a recording painter. If the callback returns
// false the picture is not kept, but problems it reported stay listed. The last argument names a
// picture that this one may begin like; it is looked up only in Document, so that picture can be
// added later.
bool SvgSheet::Add(const QString &id, QSize size, const std::function<bool(QPainter &)> &paint, const QString &like)
{
    Picture picture{id, size, {}, like};
    RecordingDevice device(size, Recording{&picture.items, &Gradients(), &problems_, id});
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const bool painted = paint(painter);
    // The engine writes into picture.items through a pointer, so painting must be over before the
    // picture is moved into the list.
    painter.end();
    if (!painted)
        return false;
    pictures_.push_back(std::move(picture));
    return true;
}

// Works in passes: count shapes and clips and give them ids, find the beginnings pictures share,
// build every body once only to count groups, then build them again as output. The ids must be
// settled before the counting pass, because the finished text of a group is its key and has to
// come out the same both times.
QByteArray SvgSheet::Document() const
{
    // Shapes drawn more than once are defined once; so are the clips.
    std::map<QString, int> uses;
    std::map<QString, QString> clipIds;
    for (const Picture &picture : pictures_)
        for (const auto &item : picture.items) {
            ++uses[item->shape];
            for (const QString &clip : item->clips)
                clipIds.emplace(clip, QString());
        }
    std::map<QString, QString> shapeIds;
    for (const auto &[shape, count] : uses)
        if (count > 1)
            shapeIds.emplace(shape, QStringLiteral("p%1").arg(shapeIds.size(), 0, 36));
    // Numbered once all clips are known, so the ids follow the order of the map and not the order
    // of drawing.
    int clipNumber = 0;
    for (auto &[clip, clipId] : clipIds)
        clipId = QStringLiteral("k%1").arg(clipNumber++, 0, 36);

    // How much of each picture another one begins with: written once, in a group.
    std::map<QString, const Picture *> byId;
    for (const Picture &picture : pictures_)
        byId[picture.id] = &picture;
    std::map<QString, size_t> sharedBeginning;
    std::map<QString, size_t> ownBeginning;
    for (const Picture &picture : pictures_) {
        const auto like = byId.find(picture.like);
        // A name that matches no picture is passed over, and the picture is then written out in
        // full.
        if (picture.like.isEmpty() || like == byId.end())
            continue;
        const auto &a = like->second->items;
        const auto &b = picture.items;
        size_t n = 0;
        while (n < a.size() && n < b.size() && *a[n] == *b[n])
            ++n;
        if (n == 0)
            continue;
        const auto kept = sharedBeginning.find(picture.like);
        // One group has to serve every picture that begins like this one, so the shortest match
        // wins: with matches of 5 and 3 items the group holds 3.
        sharedBeginning[picture.like] = kept == sharedBeginning.end() ? n : std::min(n, kept->second);
        ownBeginning[picture.id] = n;
    }
    // Cut back once all minimums are known. In that example the picture that matched 5 items takes
    // 3 from the group and draws its other two itself.
    for (auto &[id, n] : ownBeginning)
        n = std::min(n, sharedBeginning[byId[id]->like]);

    const auto element = [&](const Item &item, bool withTransform) {
        QString shape = item.shape;
        QString rule;
        if (shape.endsWith(QLatin1Char('|'))) {
            shape.chop(1);
            rule = QStringLiteral(" fill-rule=\"evenodd\"");
        }
        // The transform is left out when the surrounding group already carries it.
        const QString attributes = (withTransform ? item.transform : QString()) + item.attributes;
        // Looked up with the mark still on, as the ids were given. The fill rule is then written
        // on the shared definition and not here.
        const auto id = shapeIds.find(item.shape);
        if (id != shapeIds.end())
            return QStringLiteral("<use href=\"#%1\"%2/>").arg(id->second, attributes);
        return QStringLiteral("<path d=\"%1\"%2%3/>").arg(shape, rule, attributes);
    };
    // Items drawn one after the other under one transform (a court figure, its robe to its
    // crown) go in a group that carries it; a group found more than once (the same figure
    // in every deck, at another place) is defined once and used.
    std::map<QString, int> groupUses;
    std::map<QString, QString> groupIds;
    const auto group = [&](auto begin, auto end, bool counting) {
        // A single item needs no group and carries its own transform.
        if (end - begin == 1)
            return element(**begin, true);
        QString body;
        for (auto it = begin; it != end; ++it)
            body += element(**it, false);
        const QString &transform = (*begin)->transform;
        if (counting) {
            // Counted without the transform, so the same figure at two places counts as 2.
            ++groupUses[body];
        } else if (groupUses[body] > 1 && body.size() > 160) {
            auto found = groupIds.find(body);
            if (found == groupIds.end())
                found = groupIds.emplace(body, QStringLiteral("r%1").arg(groupIds.size(), 0, 36)).first;
            // The transform goes on the use, which puts the one shared body in this picture's
            // place.
            return QStringLiteral("<use href=\"#%1\"%2/>").arg(found->second, transform);
        }
        return QStringLiteral("<g%1>%2</g>").arg(transform, body);
    };
    // Items in order, each within its clips: groups opened and closed as the clips change.
    const auto run = [&](auto begin, auto end, bool counting = false) {
        QString out;
        QStringList open;
        for (auto it = begin; it != end;) {
            const Item &item = **it;
            qsizetype common = 0;
            // With clips A and B open and an item in A and C, one is common: B's group is closed,
            // A's stays open and C's is opened inside it.
            while (common < open.size() && common < item.clips.size() && open[common] == item.clips[common])
                ++common;
            for (qsizetype i = open.size(); i > common; --i)
                out += QStringLiteral("</g>");
            open = open.mid(0, common);
            for (qsizetype i = common; i < item.clips.size(); ++i) {
                out += QStringLiteral("<g clip-path=\"url(#%1)\">").arg(clipIds.at(item.clips[i]));
                open.append(item.clips[i]);
            }
            auto next = it + 1;
            // Clips must match as well as the transform, since a group cannot reach across a clip
            // that opens or closes.
            while (next != end && (*next)->transform == item.transform && (*next)->clips == item.clips)
                ++next;
            out += group(it, next, counting);
            it = next;
        }
        for (qsizetype i = 0; i < open.size(); ++i)
            out += QStringLiteral("</g>");
        return out;
    };
    const auto body = [&](const Picture &picture, bool counting) {
        const auto shared = sharedBeginning.find(picture.id);
        const auto own = ownBeginning.find(picture.id);
        // Begins like another picture: use that one's opening group, then draw only the items
        // after it.
        if (own != ownBeginning.end())
            return QStringLiteral("<use href=\"#%1-b\"/>").arg(Escaped(picture.like))
                + run(picture.items.begin() + qsizetype(own->second), picture.items.end(), counting);
        // Others begin like this one, so its first items go in a group with an id. The two runs
        // are separate, and each closes its own clips, so no clip group crosses the boundary.
        if (shared != sharedBeginning.end())
            return QStringLiteral("<g id=\"%1-b\">").arg(Escaped(picture.id))
                + run(picture.items.begin(), picture.items.begin() + qsizetype(shared->second), counting)
                + QStringLiteral("</g>")
                + run(picture.items.begin() + qsizetype(shared->second), picture.items.end(), counting);
        return run(picture.items.begin(), picture.items.end(), counting);
    };
    // The text is thrown away; only the counts are wanted. All pictures must be counted before the
    // first is written, or a figure's first appearance would not know that it comes again.
    for (const Picture &picture : pictures_)
        body(picture, true);
    QStringList symbols;
    std::map<QString, QString> written; // a picture's whole body -> the first picture with it
    for (const Picture &picture : pictures_) {
        QString text = body(picture, false);
        // The same picture again (a face shared by two decks): a use of the first.
        const auto same = written.find(text);
        // A picture whose beginning others use keeps its full body, because their uses point at
        // the group inside it.
        if (same != written.end() && !sharedBeginning.contains(picture.id))
            text = QStringLiteral("<use href=\"#%1\"/>").arg(Escaped(same->second));
        else
            written.emplace(text, picture.id);
        // Symbols are not drawn by themselves; a picture shows only where something uses its id.
        symbols += QStringLiteral("<symbol id=\"%1\" viewBox=\"0 0 %2 %3\">%4</symbol>\n")
                       .arg(Escaped(picture.id))
                       .arg(picture.size.width())
                       .arg(picture.size.height())
                       .arg(text);
    }

    QString out = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><defs>\n");
    // The definitions carry no colours. Those stand on each use and are inherited, so one shape
    // can appear in many colours.
    for (const auto &[shape, id] : shapeIds) {
        QString d = shape;
        QString rule;
        if (d.endsWith(QLatin1Char('|'))) {
            d.chop(1);
            rule = QStringLiteral(" fill-rule=\"evenodd\"");
        }
        out += QStringLiteral("<path id=\"%1\" d=\"%2\"%3/>\n").arg(id, d, rule);
    }
    for (const auto &[clip, id] : clipIds)
        out += QStringLiteral("<clipPath id=\"%1\"><path d=\"%2\"/></clipPath>\n").arg(id, clip);
    for (const auto &[definition, id] : Gradients()) {
        // The stored text has no id, so it is inserted after the element's name, at the first
        // space.
        const qsizetype space = definition.indexOf(QLatin1Char(' '));
        out +=
            definition.left(space) + QStringLiteral(" id=\"%1\"").arg(id) + definition.mid(space) + QLatin1Char('\n');
    }
    // Filled in while the symbols were being built, so this can be written only after that loop,
    // even though it stands before them in the output.
    for (const auto &[content, id] : groupIds)
        out += QStringLiteral("<g id=\"%1\">%2</g>\n").arg(id, content);
    out += QStringLiteral("</defs>\n");
    out += symbols.join(QString());
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}
