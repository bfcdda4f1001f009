/*
 * Draws a procedure's map into a QImage, with no window needed. PlaceLegs splits the legs into
 * drawable fixes and rows whose coordinates cannot be read, and PlaceAirport reads the airport's
 * reference point and runway thresholds. ProjectionFor fits a MapProjection to all of those points
 * inside MapArea. DrawMap then paints in layers within a clip: grid, runway lines, legs, names
 * placed by FixNameBoxes, thresholds, airport, then fix symbols with the selected one last. The
 * scale bar and title are painted outside the clip. TextBox measures with the painter's current
 * font, so the font must be set before measuring.
 */
#include "map_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "procedure_entry.h"
#include "records.h"
#include "text_codec.h"

namespace vantrel {
namespace {

// Pixel heights of the band above MapArea and the band below it; kSide is the inset on the left
// and right.
constexpr double kTitleBand = 32;
constexpr double kScaleBand = 34;
constexpr double kSide = 10;
// Part of the view left free around the route on each side.
constexpr double kMargin = 0.12;
// Symbol radii in pixels; a selected fix is drawn larger.
constexpr double kFixRadius = 5;
constexpr double kSelectedRadius = 7;
// The ring around a fix that vasFMC flies over, outside its symbol.
constexpr double kFlyOverGap = 3;
constexpr double kAirportRadius = 5;
// Half the side of a threshold's square, in pixels.
constexpr double kThresholdHalf = 3.5;
// Least distance between two grid lines, in pixels, so that their labels do not collide.
constexpr double kLatitudeLineGap = 60;
constexpr double kLongitudeLineGap = 90;
// Candidate grid spacings in minutes of arc, in ascending order; the largest, 5400, is 90 degrees.
constexpr int kGridStepsMinutes[] = {1,   2,   5,   10,   15,   20,   30,   60,  120,
                                     300, 600, 900, 1200, 1800, 2700, 3600, 5400};
// Candidate scale bar lengths, in ascending order; DrawScaleBar keeps the longest one that fits.
constexpr double kScaleLengthsNm[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr const char* kDegree = "\u00b0";

QFont MapFont(double points, bool bold = false) {
    QFont font("Tahoma");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Text on a pale patch, readable over grid lines and the route.
void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, QRgb colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    // The patch is 2 px wider than the text on each side; FixNameBoxes widens boxes the same way
    // when it tests for overlap.
    painter.drawRect(box.adjusted(-2, 0, 2, 0));
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(box, Qt::AlignCenter, text);
}

QRectF TextBox(const QPainter& painter, const QString& text) {
    // Measured in the painter's current font, plus one pixel of width.
    return QFontMetricsF(painter.font()).boundingRect(text).adjusted(0, 0, 1, 0);
}

// The sign becomes the letter. For example, -90 minutes with two degree digits and N/S gives
// 01°30'S.
QString DegreesMinutes(long long minutes, int degreeDigits, char positive, char negative) {
    const long long whole = std::llabs(minutes);
    return QString("%1%2%3'%4")
        .arg(whole / 60, degreeDigits, 10, QChar('0'))
        .arg(QString::fromUtf8(kDegree))
        .arg(whole % 60, 2, 10, QChar('0'))
        .arg(QChar(minutes < 0 ? negative : positive));
}

QString LatitudeLabel(long long minutes) {
    return DegreesMinutes(minutes, 2, 'N', 'S');
}

// Minutes east of Greenwich, brought into -180..180 degrees.
QString LongitudeLabel(long long minutes) {
    // C++ % keeps the sign of the dividend, so the second +21600 is needed. For example, 11400
    // (190°) becomes -10200, shown as 170°00'W; -11400 becomes 10200, shown as 170°00'E.
    minutes = ((minutes + 10800) % 21600 + 21600) % 21600 - 10800;
    return DegreesMinutes(minutes, 3, 'E', 'W');
}

// step * pixelsPerDegree / 60 is the on-screen gap between lines. At 120 px per degree with a
// least gap of 60, the steps 1 through 20 give 2 to 40 px, and 30' gives 60 px, so 30' is chosen.
// If no step is wide enough, the largest is used.
int GridStepMinutes(double pixelsPerDegree, double leastGap) {
    for (int step : kGridStepsMinutes) {
        if (step * pixelsPerDegree / 60 >= leastGap) {
            return step;
        }
    }
    return kGridStepsMinutes[std::size(kGridStepsMinutes) - 1];
}

void DrawGrid(QPainter& painter, const MapProjection& projection, const QRectF& area) {
    const GeoPoint centre = projection.centre();
    // Half the area's height and width, converted to degrees of latitude and longitude.
    const double halfLat = area.height() / 2 / projection.pixelsPerDegree();
    const double halfLon = area.width() / 2 / projection.pixelsPerLongitudeDegree();
    painter.setFont(MapFont(7));
    const QPen line(QColor::fromRgb(kMapGrid), 1);
    const QRgb labelColour = 0xff6b7280;

    const int latStep = GridStepMinutes(projection.pixelsPerDegree(), kLatitudeLineGap);
    // The first multiple of the step at or north of the view's south edge, kept no further south
    // than 90°S; northMost is likewise capped at 90°N.
    const long long southMost = std::max(
        -5400LL,
        static_cast<long long>(std::ceil((centre.latitude - halfLat) * 60 / latStep)) * latStep);
    const double northMost = std::min(90.0, centre.latitude + halfLat) * 60;
    for (long long minutes = southMost; minutes <= northMost; minutes += latStep) {
        const double y = projection.toPixel({minutes / 60.0, centre.longitude}).y();
        painter.setPen(line);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        const QString text = LatitudeLabel(minutes);
        QRectF box = TextBox(painter, text);
        box.moveBottomLeft(QPointF(area.left() + 3, y - 1));
        // The label sits just above its line at the left edge. It is dropped when its top would
        // not lie below the area's top.
        if (box.top() > area.top()) {
            DrawLabel(painter, box, text, labelColour);
        }
    }

    const int lonStep = GridStepMinutes(projection.pixelsPerLongitudeDegree(), kLongitudeLineGap);
    // Longitude is not clamped: across the date line the centre is unwrapped beyond 180, and
    // LongitudeLabel folds each label back into range.
    const long long westMost =
        static_cast<long long>(std::ceil((centre.longitude - halfLon) * 60 / lonStep)) * lonStep;
    const double eastMost = (centre.longitude + halfLon) * 60;
    for (long long minutes = westMost; minutes <= eastMost; minutes += lonStep) {
        const double x = projection.toPixel({centre.latitude, minutes / 60.0}).x();
        painter.setPen(line);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        const QString text = LongitudeLabel(minutes);
        QRectF box = TextBox(painter, text);
        box.moveBottomLeft(QPointF(x + 3, area.bottom() - 2));
        // The label sits at the foot of its line, to the right. It is dropped when it would cross
        // the area's right edge.
        if (box.right() < area.right()) {
            DrawLabel(painter, box, text, labelColour);
        }
    }
}

void DrawScaleBar(QPainter& painter, const MapProjection& projection, const QRectF& area) {
    // Every candidate is tried in ascending order, and the last one at most a third of the area's
    // width wins. If none fits, the bar stays at 1 NM.
    double lengthNm = kScaleLengthsNm[0];
    for (double candidate : kScaleLengthsNm) {
        if (candidate * projection.pixelsPerNm() <= area.width() / 3) {
            lengthNm = candidate;
        }
    }
    const double length = lengthNm * projection.pixelsPerNm();
    // The bar lies in the scale band below the area, 2 px under the band's middle.
    const QPointF start(area.left() + 4, area.bottom() + kScaleBand / 2 + 2);
    const QPointF end = start + QPointF(length, 0);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The left half is filled and the whole length is outlined, giving a two-part bar.
    const QRectF half(start - QPointF(0, 3), QSizeF(length / 2, 6));
    painter.fillRect(half, Qt::black);
    painter.drawRect(QRectF(start - QPointF(0, 3), QSizeF(length, 6)));
    painter.setFont(MapFont(7.5));
    painter.drawText(QPointF(end.x() + 6, start.y() + 4), QString("%1 NM").arg(lengthNm));
}

void DrawNote(QPainter& painter, const QRectF& area, const QString& note) {
    painter.setFont(MapFont(11));
    painter.setPen(QColor(0x6b, 0x72, 0x80));
    painter.drawText(area, Qt::AlignCenter, note);
}

// The leg between two fixes, its distance written beside its middle. A leg so long that it is
// most likely a typing error is dashed in red.
void DrawLeg(QPainter& painter, QPointF from, QPointF to, double distanceNm, bool highlighted) {
    // kSuspectLegNm is the length above which a leg counts as suspect.
    const bool suspect = distanceNm > kSuspectLegNm;
    if (highlighted) {
        QColor glow = QColor::fromRgb(kMapSelected);
        glow.setAlpha(170);
        // The glow is a wide, translucent stroke drawn first, so the route line lies on top of it.
        painter.setPen(QPen(glow, 8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
    }
    QPen pen(QColor::fromRgb(suspect ? kMapLongLeg : kMapRoute), 2);
    if (suspect) {
        pen.setStyle(Qt::DashLine);
    }
    painter.setPen(pen);
    painter.drawLine(from, to);

    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // The length is measured in pixels on screen.
    if (length < 40) {
        return;  // no room for the arrow and the distance
    }
    // An arrowhead in the middle shows the direction of flight.
    const QPointF ahead = along / length;
    const QPointF normal(ahead.y(), -ahead.x());
    // The tip lies 5 px past the midpoint; the base is 10 px behind the tip and 8 px wide.
    const QPointF tip = (from + to) / 2 + ahead * 5;
    const QPointF arrow[] = {tip, tip - ahead * 10 + normal * 4, tip - ahead * 10 - normal * 4};
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    painter.drawPolygon(arrow, 3);
    // The distance beside the line, on its left seen in the direction of flight.
    const QString text = QString::number(distanceNm, 'f', 1) + " NM";
    painter.setFont(MapFont(7.5));
    QRectF box = TextBox(painter, text);
    // The label's centre is pushed out far enough that the box clears the line by 3 px. For a
    // horizontal leg, the normal is vertical, so half the box height counts; for a vertical leg,
    // half the width counts.
    const double clearance =
        std::fabs(normal.x()) * box.width() / 2 + std::fabs(normal.y()) * box.height() / 2 + 3;
    box.moveCenter((from + to) / 2 + normal * clearance);
    DrawLabel(painter, box, text, suspect ? kMapLongLeg : 0xff1a1a1a);
}

double FixRadius(bool selected) {
    return selected ? kSelectedRadius : kFixRadius;
}

double CoveredArea(const QRectF& box, const QRectF& other) {
    const QRectF common = box.intersected(other);
    // Overlap in square pixels, or 0 when the two boxes do not meet.
    return common.isEmpty() ? 0 : common.width() * common.height();
}

void DrawFixSymbol(QPainter& painter, QPointF at, bool selected, bool flyOver) {
    if (flyOver) {
        // The ring lies 3 px outside the disc: 8 px for an unselected fix, 10 px for a selected
        // one.
        const double ring = FixRadius(selected) + kFlyOverGap;
        painter.setPen(QPen(QColor::fromRgb(selected ? kMapSelected : kMapFix), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, ring, ring);
    }
    painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1.2));
    painter.setBrush(QColor::fromRgb(selected ? kMapSelected : kMapFix));
    painter.drawEllipse(at, FixRadius(selected), FixRadius(selected));
}

// A thin dashed line from a runway's threshold to the fix where the route leaves or meets it.
void DrawRunwayLine(QPainter& painter, QPointF threshold, QPointF joined) {
    painter.setPen(QPen(QColor::fromRgb(kMapRunway), 1.2, Qt::DashLine));
    painter.drawLine(threshold, joined);
}

void DrawThreshold(QPainter& painter, QPointF at) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kMapRunway));
    painter.drawRect(QRectF(at - QPointF(kThresholdHalf, kThresholdHalf),
                            QSizeF(2 * kThresholdHalf, 2 * kThresholdHalf)));
}

// The airport's reference point: a disc in a ring.
void DrawAirportSymbol(QPainter& painter, QPointF at) {
    painter.setPen(QPen(QColor::fromRgb(kMapAirport), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, kAirportRadius + 3, kAirportRadius + 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kMapAirport));
    painter.drawEllipse(at, kAirportRadius, kAirportRadius);
}

// A name beside a symbol: a fix's, a runway's or the airport's.
struct MapLabel {
    QPointF at;     // the symbol's centre
    // FixNameBoxes keeps the name outside a square of this half-width.
    double radius;  // how far the symbol reaches
    QString text;
    QFont font;
    QRgb colour;
};

void DrawTitle(QPainter& painter, QSize size, const QString& title, double totalNm, bool route) {
    const QRectF band(kSide, 0, size.width() - 2 * kSide, kTitleBand);
    painter.setPen(QColor(0x1a, 0x1a, 0x1a));
    painter.setFont(MapFont(12, true));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
    // route is true only when there are at least two fixes, so a total length exists.
    if (route) {
        painter.setFont(MapFont(8.5));
        painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                         "Route " + QString::number(totalNm, 'f', 1) + " NM");
    }
}

}  // namespace

// Each row is read with ReadLegPosition, and the list order is kept. A row with a point becomes a
// PlacedFix that keeps its row index from 0. Any other row becomes an UnusableLeg whose text
// counts rows from 1 and carries the reason.
PlacedLegs PlaceLegs(const std::vector<LegRow>& legs) {
    PlacedLegs placed;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const LegPosition position = ReadLegPosition(legs[i].latitude, legs[i].longitude);
        const int row = static_cast<int>(i);
        if (position.point) {
            placed.fixes.push_back({row, ToQt(legs[i].name), *position.point, IsFlyOver(legs[i])});
            continue;
        }
        // The name in brackets is added only when the leg has one.
        const QString name = legs[i].name.empty() ? QString() : " (" + ToQt(legs[i].name) + ")";
        placed.unusable.push_back(
            {row,
             QString("Row %1%2 not drawn: %3").arg(row + 1).arg(name, ToQt(position.problem))});
    }
    return placed;
}

PlacedAirport PlaceAirport(const MapContent& content) {
    PlacedAirport placed;
    // Without an airport, the result has an empty code, no reference and no thresholds.
    if (!content.airport) {
        return placed;
    }
    const AirportRecord& airport = *content.airport;
    placed.code = ToQt(airport.code);
    placed.reference = ReadLegPosition(airport.latitude, airport.longitude).point;
    const std::string entry = FromQt(content.procedure);
    // Only the runways that RunwaysOf picks for the runway part of the procedure's entry are kept,
    // and of those only the ones whose coordinates read as a point.
    for (const RunwayRecord& runway : RunwaysOf(airport, SplitEntry(entry).runway)) {
        if (const auto point = ReadLegPosition(runway.latitude, runway.longitude).point) {
            placed.thresholds.emplace_back(ToQt(runway.identifier), *point);
        }
    }
    return placed;
}

MapProjection::MapProjection(const std::vector<GeoPoint>& points, const QRectF& area)
    : area_(area) {
    // With no points, the scale makes kMinimumSpanNm (20 NM, a third of a degree) span the shorter
    // side of the area.
    if (points.empty()) {
        pixelsPerDegree_ = std::min(area.width(), area.height()) / (kMinimumSpanNm / 60);
        return;
    }
    auto [westMost, eastMost] = std::minmax_element(
        points.begin(), points.end(),
        [](const GeoPoint& a, const GeoPoint& b) { return a.longitude < b.longitude; });
    // A spread of more than 180 degrees is treated as crossing the date line, and unwrapped then
    // adds 360 to negative longitudes. For example, 179 and -179 become 179 and 181, which is 2
    // degrees apart rather than 358.
    acrossDateLine_ = eastMost->longitude - westMost->longitude > 180;
    double south = points.front().latitude, north = south;
    double west = unwrapped(points.front().longitude), east = west;
    for (const GeoPoint& point : points) {
        south = std::min(south, point.latitude);
        north = std::max(north, point.latitude);
        west = std::min(west, unwrapped(point.longitude));
        east = std::max(east, unwrapped(point.longitude));
    }
    centre_ = {(south + north) / 2, (west + east) / 2};
    // Near a pole the factor is kept from vanishing.
    lonFactor_ = std::max(0.05, std::cos(centre_.latitude * std::numbers::pi / 180));
    const double leastSpan = kMinimumSpanNm / 60;
    // Each span, at least the minimum, is divided by 1 - 2 * 0.12 = 0.76, so the points fill 76%
    // of the area. The smaller of the two scales makes both directions fit. For example, 1 degree
    // north to south in 380 px gives 380 / 1.316, about 289 px per degree.
    const double spanX = std::max((east - west) * lonFactor_, leastSpan) / (1 - 2 * kMargin);
    const double spanY = std::max(north - south, leastSpan) / (1 - 2 * kMargin);
    pixelsPerDegree_ = std::min(area.width() / spanX, area.height() / spanY);
}

double MapProjection::unwrapped(double longitude) const {
    return acrossDateLine_ && longitude < 0 ? longitude + 360 : longitude;
}

QPointF MapProjection::toPixel(GeoPoint point) const {
    const QPointF middle = area_.center();
    // The centre maps to the area's middle. y is subtracted because screen y grows downward while
    // latitude grows north.
    return {
        middle.x() + (unwrapped(point.longitude) - centre_.longitude) * pixelsPerLongitudeDegree(),
        middle.y() - (point.latitude - centre_.latitude) * pixelsPerDegree_};
}

QRectF MapArea(QSize pictureSize) {
    return QRectF(kSide, kTitleBand, pictureSize.width() - 2 * kSide,
                  pictureSize.height() - kTitleBand - kScaleBand);
}

MapProjection ProjectionFor(const PlacedLegs& placed, QSize pictureSize,
                            const PlacedAirport& airport) {
    // Fixes, the airport reference and the thresholds all take part in the fit, so the runways
    // stay in view too.
    std::vector<GeoPoint> points;
    points.reserve(placed.fixes.size());
    for (const PlacedFix& fix : placed.fixes) {
        points.push_back(fix.point);
    }
    if (airport.reference) {
        points.push_back(*airport.reference);
    }
    for (const auto& [runway, point] : airport.thresholds) {
        points.push_back(point);
    }
    return MapProjection(points, MapArea(pictureSize));
}

QImage DrawMap(const MapContent& content, QSize pictureSize) {
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(kMapBackground);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area = MapArea(pictureSize);
    painter.setPen(QColor::fromRgb(kMapGrid));
    painter.drawRect(area);

    const PlacedLegs placed = PlaceLegs(content.legs);
    double totalNm = 0;
    // The notes are checked in order: no title, then no legs, then no drawable fix. Only when all
    // three pass is the route drawn.
    if (content.title.isEmpty()) {
        DrawNote(painter, area, "No procedure shown");
    } else if (content.legs.empty()) {
        DrawNote(painter, area, "The procedure has no legs");
    } else if (placed.fixes.empty()) {
        DrawNote(painter, area, "No leg has coordinates that can be drawn");
    } else {
        const PlacedAirport airport = PlaceAirport(content);
        const MapProjection projection = ProjectionFor(placed, pictureSize, airport);
        // The clip keeps the grid, labels and symbols inside the area. It is removed before the
        // scale bar, which lies in the band below.
        painter.save();
        painter.setClipRect(area);
        DrawGrid(painter, projection, area);
        std::vector<QPointF> at;
        for (const PlacedFix& fix : placed.fixes) {
            at.push_back(projection.toPixel(fix.point));
        }
        std::vector<QPointF> thresholds;
        // at is never empty here because placed.fixes is not empty. A SID's runway lines meet its
        // first fix and a STAR's meet its last.
        const QPointF joined = content.kind == ProcedureKind::Sid ? at.front() : at.back();
        for (const auto& [runway, point] : airport.thresholds) {
            thresholds.push_back(projection.toPixel(point));
            DrawRunwayLine(painter, thresholds.back(), joined);
        }
        // Leg i runs from fix i-1 to fix i, skipping rows that cannot be drawn. It is highlighted
        // when its ending fix is the selected row, and its distance adds to the title's total.
        for (std::size_t i = 1; i < placed.fixes.size(); ++i) {
            const double distanceNm =
                GreatCircleNm(placed.fixes[i - 1].point, placed.fixes[i].point);
            totalNm += distanceNm;
            DrawLeg(painter, at[i - 1], at[i], distanceNm,
                    placed.fixes[i].row == content.selectedRow);
        }
        // Names go under the symbols, each where it covers no other symbol or name, and the
        // selected fix over every other symbol.
        std::vector<MapLabel> labels;
        for (std::size_t i = 0; i < placed.fixes.size(); ++i) {
            const PlacedFix& fix = placed.fixes[i];
            const bool selected = fix.row == content.selectedRow;
            // For a fly-over fix, the label radius grows by the ring's gap plus 1, so the name
            // clears the ring.
            labels.push_back({at[i], FixRadius(selected) + (fix.flyOver ? kFlyOverGap + 1 : 0),
                              fix.name, MapFont(8, selected), 0xff1a1a1a});
        }
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            labels.push_back({thresholds[i], kThresholdHalf + 1, airport.thresholds[i].first,
                              MapFont(7.5, true), kMapRunway});
        }
        std::optional<QPointF> reference;
        if (airport.reference) {
            reference = projection.toPixel(*airport.reference);
            labels.push_back(
                {*reference, kAirportRadius + 4, airport.code, MapFont(7.5, true), kMapAirport});
        }
        std::vector<QPointF> labelAt;
        std::vector<QSizeF> sizes;
        std::vector<double> radii;
        // These are parallel vectors, and the font is set before each measurement so the sizes
        // match the drawn text.
        for (const MapLabel& label : labels) {
            painter.setFont(label.font);
            labelAt.push_back(label.at);
            sizes.push_back(TextBox(painter, label.text).size());
            radii.push_back(label.radius);
        }
        // Labels are placed in the order fixes, thresholds, airport, so earlier ones get the first
        // choice of corner.
        const std::vector<QRectF> boxes = FixNameBoxes(labelAt, sizes, radii);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            painter.setFont(labels[i].font);
            DrawLabel(painter, boxes[i], labels[i].text, labels[i].colour);
        }
        // Symbols are painted after the names, so no name's patch covers a symbol.
        for (const QPointF& threshold : thresholds) {
            DrawThreshold(painter, threshold);
        }
        if (reference) {
            DrawAirportSymbol(painter, *reference);
        }
        std::optional<std::size_t> selected;
        for (std::size_t i = 0; i < placed.fixes.size(); ++i) {
            if (placed.fixes[i].row == content.selectedRow) {
                selected = i;
            } else {
                DrawFixSymbol(painter, at[i], false, placed.fixes[i].flyOver);
            }
        }
        if (selected) {
            DrawFixSymbol(painter, at[*selected], true, placed.fixes[*selected].flyOver);
        }
        painter.restore();
        DrawScaleBar(painter, projection, area);
    }
    // The title is drawn in every case; its total stays 0 and hidden unless there are two or more
    // fixes.
    DrawTitle(painter, pictureSize, MapHeading(content), totalNm, placed.fixes.size() > 1);
    return picture;
}

std::vector<QRectF> FixNameBoxes(const std::vector<QPointF>& at, const std::vector<QSizeF>& sizes,
                                 const std::vector<double>& radii) {
    // A name's box with the pale patch that DrawLabel paints around it.
    const auto patch = [](const QRectF& box) { return box.adjusted(-2, 0, 2, 0); };
    std::vector<QRectF> symbols;
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Each symbol is a square of side 2 * radius around its centre. The three vectors are read
        // by the same index, so they must be the same length.
        symbols.emplace_back(at[i] - QPointF(radii[i], radii[i]),
                             QSizeF(2 * radii[i], 2 * radii[i]));
    }
    std::vector<QRectF> boxes;
    for (std::size_t i = 0; i < at.size(); ++i) {
        // The horizontal offset is radius + 3. Upper corners put the box's bottom at radius above
        // the centre, and lower corners put its top at radius below.
        const double gap = radii[i] + 3;
        const QSizeF size = sizes[i];
        const QPointF corners[] = {
            at[i] + QPointF(gap, -radii[i] - size.height()),
            at[i] + QPointF(-gap - size.width(), -radii[i] - size.height()),
            at[i] + QPointF(gap, radii[i]),
            at[i] + QPointF(-gap - size.width(), radii[i]),
        };
        QRectF best;
        double leastCovered = -1;
        for (const QPointF& corner : corners) {
            const QRectF box(corner, size);
            double covered = 0;
            for (std::size_t j = 0; j < symbols.size(); ++j) {
                // The label's own symbol is not counted; the patches of names placed earlier are.
                covered += j == i ? 0 : CoveredArea(patch(box), symbols[j]);
            }
            for (const QRectF& placed : boxes) {
                covered += CoveredArea(patch(box), patch(placed));
            }
            // On a tie the earlier corner is kept, and the search stops at the first corner that
            // covers nothing.
            if (leastCovered < 0 || covered < leastCovered) {
                best = box;
                leastCovered = covered;
            }
            if (covered == 0) {
                break;
            }
        }
        boxes.push_back(best);
    }
    return boxes;
}

QString MapHeading(const MapContent& content) {
    // Without an entry the title stands alone; otherwise two spaces separate them.
    if (content.procedure.isEmpty()) {
        return content.title;
    }
    return content.title + "  " + content.procedure;
}

}  // namespace vantrel
