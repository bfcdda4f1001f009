// The map preview: the picture drawn from legs (fix symbols where the projection puts them, to
// scale, north up; the long leg dashed in red), and the window frmMap driven through the editor
// (opening, unusable legs listed with their reasons, following every change, Save Picture).
#include <QImageReader>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "dialog_fill.h"
#include "finder_session.h"
#include "map_placement.h"
#include "map_window.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Tests the map at two levels. Pure functions such as DrawMap, PlaceLegs, ProjectionFor,
// PlaceAirport, MapPlacement and FixNameBoxes are called directly on hand-built legs, and the
// drawn pixels are probed at the points the same projection returns. The window tests instead
// drive an Editor or the MapSession fixture through menu commands and clicks, then read
// MapWindow::content() and grabs of Picture1. Exact colour matches are used only at symbol
// centres; lines and dashes go through the threshold predicates, since antialiasing blends them.
// PixelOf rebuilds the projection from the window's current legs, so a pixel taken earlier stays
// valid only while the set of legs is unchanged.
const QSize kPictureSize(600, 500);

// Blue must lead red by more than 40, which still holds for antialiased route lines; green is not
// checked at all.
bool Bluish(QRgb colour) {
    return qBlue(colour) > qRed(colour) + 40;
}

// Red must lead both green and blue by more than 60, so full magenta (255, 0, 255) fails the blue
// condition and runway marks are not taken for long-leg dashes.
bool Reddish(QRgb colour) {
    return qRed(colour) > qGreen(colour) + 60 && qRed(colour) > qBlue(colour) + 60;
}

// The colour of runway thresholds and their lines, also where antialiasing pales it.
bool Magenta(QRgb colour) {
    // Red and blue both well above green: (255, 0, 255) passes, while (255, 40, 40) fails because
    // 40 is not above 40 + 30.
    return qRed(colour) > qGreen(colour) + 60 && qBlue(colour) > qGreen(colour) + 30;
}

// Used for the fly-over ring: green must lead red by over 40 and blue by over 20.
bool Greenish(QRgb colour) {
    return qGreen(colour) > qRed(colour) + 40 && qGreen(colour) > qBlue(colour) + 20;
}

// Floors rather than truncates, so -0.5 maps to pixel -1, not 0; for the positive points probed
// here the two agree.
QPoint PixelAt(QPointF point) {
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

QRgb ColourAt(const QImage& picture, QPointF point) {
    // The alpha byte is forced to opaque, so results compare equal to the opaque colour constants
    // whatever alpha the image carries.
    return picture.pixel(PixelAt(point)) | 0xff000000;
}

// Counts only exact matches after forcing alpha, so blended edge pixels never count; the tests use
// it to prove a colour is absent (zero) or present.
int CountColour(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += (picture.pixel(x, y) | 0xff000000) == colour;
        }
    }
    return count;
}

// Colours at points spread over the middle parts of the line from one point to another, away
// from the fixes at its ends and the arrowhead and distance at its middle.
std::vector<QRgb> ColoursAlong(const QImage& picture, QPointF from, QPointF to) {
    std::vector<QRgb> colours;
    // Steps of 0.005 from 0.12 to just under 0.9, skipping 0.4 to 0.6, give roughly 115 samples
    // per line.
    for (double part = 0.12; part < 0.9; part += 0.005) {
        if (part < 0.4 || part > 0.6) {
            colours.push_back(ColourAt(picture, from + (to - from) * part));
        }
    }
    return colours;
}

GeoPoint At(const LegRow& leg) {
    // Dereferences the parsed point without a check, so callers pass only legs whose coordinates
    // parse; the unusable legs in these tests never reach it.
    return *ReadLegPosition(leg.latitude, leg.longitude).point;
}

// grab() paints the widget afresh, so this reflects what the window shows now, unlike DrawMap,
// which renders content directly.
QImage Grab(MapWindow* map) {
    return Child<QWidget>(map, "Picture1")->grab().toImage();
}

// Takes the legs the window currently holds and the widget's real size, but no airport, so an
// airport cannot enter this projection.
QPointF PixelOf(MapWindow* map, const LegRow& leg) {
    return ProjectionFor(PlaceLegs(map->content().legs), Child<QWidget>(map, "Picture1")->size())
        .toPixel(At(leg));
}

// The editor on the finder's folder, LHBP's second BADOV1D (TORNO, GITAS) shown, the map open.
struct MapSession : Finder {
    // Set by the constructor, which ends the whole run with qFatal if the window did not open, so
    // the tests use it without a null check.
    MapWindow* map = nullptr;

    MapSession() : Finder(false) {
        selectAirport("LHBP");
        // Index 1 is the second SID in the list, the one the struct comment names.
        ClickRow(sids, 1);
        command("mnuLEG", "mnuShowMap");
        map = OpenWindow<MapWindow>("frmMap");
        if (!map) {
            qFatal("the map did not open");
        }
    }
    QStringList unusable() const { return Texts(Child<QListWidget>(map, "List1")); }
};

}  // namespace

// QtTest runs each private slot below as a separate test function; the map-window slots each build
// their own editor.
class MapTest : public QObject {
    Q_OBJECT
  private slots:
    void fixesAreDrawnWhereTheProjectionPutsThem();
    void fewerThanTwoUsableLegs();
    void longLegIsDashedInRed();
    void opensBesideTheEditorFromTheMenuAndCtrlM();
    void listsUnusableLegsWithTheirReasons();
    void followsSelectionMoveAndInsertion();
    void deletedProcedureLeavesTheMapEmpty();
    void savePictureWritesAReadablePng();
    void mapIsPlacedBesideTheEditorOrNarrowed();
    void fixNamesStayClearOfOtherFixes();
    void theAirportAndTheProceduresRunwayThresholdsAreMarked();
    void aFlyOverFixIsRinged();
    void theEditorHandsTheMapTheAirportOfTheShownProcedure();
};

void MapTest::fixesAreDrawnWhereTheProjectionPutsThem() {
    // Coordinates are read as millionths of a degree, as the airport test's reference point shows
    // (48353783 is drawn at 48.353783).
    const std::vector<LegRow> legs = {{"BPR", "47426389", "19247222"},
                                      {"LUPOL", "47300000", "18930000"},
                                      {"VEBOS", "47510000", "18310000"},
                                      {"BADOV", "47935000", "18735000"}};
    // The content is title, label, legs and selected row; row 2 (VEBOS) is selected, so its centre
    // must be kMapSelected and the others kMapFix.
    const QImage picture = DrawMap({"SID: LHBP", "BADOV1D @ 13R", legs, 2}, kPictureSize);
    QCOMPARE(picture.size(), kPictureSize);
    // The test builds the same projection DrawMap must use, so an error in either placement or
    // scaling shows up as a wrong colour at a fix centre.
    const MapProjection projection = ProjectionFor(PlaceLegs(legs), kPictureSize);
    const QRectF area = MapArea(kPictureSize);
    for (int row = 0; row < 4; ++row) {
        const QPointF at = projection.toPixel(At(legs[row]));
        QVERIFY(area.contains(at));
        QCOMPARE(ColourAt(picture, at), row == 2 ? kMapSelected : kMapFix);
    }
    // North up, east to the right.
    const QPointF bpr = projection.toPixel(At(legs[0]));
    const QPointF badov = projection.toPixel(At(legs[3]));
    // BADOV's latitude 47.935 exceeds BPR's 47.426, so its y is smaller; its longitude 18.735 is
    // below 19.247, so it lies to the left.
    QVERIFY(badov.y() < bpr.y());
    QVERIFY(badov.x() < bpr.x());
    // To scale both ways: a degree of latitude is 60 NM, a degree of longitude shorter.
    const double perNm = projection.pixelsPerNm();
    // The pixel distance over one degree of latitude at longitude 19, divided by pixelsPerNm, must
    // come to 60 NM within 0.01.
    const QPointF north = projection.toPixel({48.4, 19});
    const QPointF south = projection.toPixel({47.4, 19});
    QVERIFY(std::fabs((south.y() - north.y()) / perNm - 60) < 0.01);
    // East-west, one degree at latitude 47.6 must match the great-circle distance there within 1
    // percent, so longitude is shrunk by latitude rather than drawn like latitude.
    const QPointF west = projection.toPixel({47.6, 18.5});
    const QPointF east = projection.toPixel({47.6, 19.5});
    QVERIFY(std::fabs((east.x() - west.x()) / perNm / GreatCircleNm({47.6, 18.5}, {47.6, 19.5}) -
                      1) < 0.01);
    // The route fills the map: the fixes span most of its width or height.
    const double spanX = std::fabs(bpr.x() - projection.toPixel(At(legs[2])).x());
    const double spanY = std::fabs(projection.toPixel(At(legs[1])).y() - badov.y());
    QVERIFY(spanX > 0.7 * area.width() || spanY > 0.7 * area.height());

    // A route across the date line stays in one piece in the middle of the map.
    const std::vector<LegRow> pacific = {{"WEST", "-17000000", "179500000"},
                                         {"EAST", "-17200000", "-179600000"}};
    // 179.5 east and 179.6 west are 0.9 degrees apart across the date line; taken by raw longitude
    // they would be 359.1 degrees apart, at opposite edges.
    const MapProjection across = ProjectionFor(PlaceLegs(pacific), kPictureSize);
    const QPointF westSide = across.toPixel(At(pacific[0]));
    const QPointF eastSide = across.toPixel(At(pacific[1]));
    QVERIFY(westSide.x() < eastSide.x());
    QVERIFY(eastSide.x() - westSide.x() < area.width());
    // Selected row -1 means none, so both ends must show the plain fix colour.
    const QImage pacificPicture = DrawMap({"STAR: NFFN", "NADI1A @ 02", pacific, -1}, kPictureSize);
    QCOMPARE(ColourAt(pacificPicture, westSide), kMapFix);
    QCOMPARE(ColourAt(pacificPicture, eastSide), kMapFix);
}

void MapTest::fewerThanTwoUsableLegs() {
    // A single fix stands in the middle of the map.
    const std::vector<LegRow> one = {{"ABETI", "47900000", "18900000"}, {"BAD", "x", "1"}};
    const QImage single = DrawMap({"STAR: LHBP", "ABETI1N @ 31L", one, -1}, kPictureSize);
    QCOMPARE(ColourAt(single, MapArea(kPictureSize).center()), kMapFix);
    // With a single fix there is no span to scale to, and the projection puts it exactly at the
    // centre of MapArea.
    QCOMPARE(ProjectionFor(PlaceLegs(one), kPictureSize).toPixel(At(one[0])),
             MapArea(kPictureSize).center());

    // Without a usable leg, or without a procedure, no fix is drawn.
    const struct {
        const char* title;
        std::vector<LegRow> legs;
    } empty[] = {{"SID: LHBP", {}}, {"SID: LHBP", {{"BAD", "", ""}}}, {"", {}}};
    // The cases are a procedure with no legs, one whose only leg has empty coordinates, and no
    // procedure at all (empty title).
    for (const auto& content : empty) {
        // Selected row 0 is passed even when no leg exists, so neither a plain nor a highlighted
        // fix may appear.
        const QImage picture = DrawMap({content.title, "", content.legs, 0}, kPictureSize);
        QCOMPARE(CountColour(picture, kMapFix), 0);
        QCOMPARE(CountColour(picture, kMapSelected), 0);
    }
}

void MapTest::longLegIsDashedInRed() {
    // About 450 NM east, then 600 NM north.
    const std::vector<LegRow> legs = {{"A", "47000000", "19000000"},
                                      {"B", "47000000", "30000000"},
                                      {"C", "57000000", "30000000"}};
    // These preconditions pin kSuspectLegNm between the two leg lengths; if the threshold moves
    // outside them, the test fails here before any pixel is read.
    QVERIFY(GreatCircleNm(At(legs[0]), At(legs[1])) < kSuspectLegNm);
    QVERIFY(GreatCircleNm(At(legs[1]), At(legs[2])) > kSuspectLegNm);
    const QImage picture = DrawMap({"SID: TEST", "LONG1A @ 09", legs, -1}, kPictureSize);
    const MapProjection projection = ProjectionFor(PlaceLegs(legs), kPictureSize);
    const QPointF a = projection.toPixel(At(legs[0]));
    const QPointF b = projection.toPixel(At(legs[1]));
    const QPointF c = projection.toPixel(At(legs[2]));

    // Every sample on the short leg must be bluish; the failing colour is printed in hex.
    for (QRgb colour : ColoursAlong(picture, a, b)) {
        QVERIFY2(Bluish(colour), qPrintable(QString::number(colour, 16)));
    }
    // Between 30 and 90 percent of the long leg's samples must be red: fewer means not red, more
    // means solid rather than dashed; none may be blue, so no normal line lies under the dashes.
    const std::vector<QRgb> dashed = ColoursAlong(picture, b, c);
    const auto red = std::count_if(dashed.begin(), dashed.end(), Reddish);
    QVERIFY(red > 0.3 * dashed.size());
    QVERIFY(red < 0.9 * dashed.size());
    QVERIFY(std::none_of(dashed.begin(), dashed.end(), Bluish));
}

void MapTest::opensBesideTheEditorFromTheMenuAndCtrlM() {
    // The editor window is shown and made active first, so the Ctrl+M key click is delivered to
    // it.
    Editor editor;
    editor.window->show();
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window));
    QTest::keyClick(editor.window, Qt::Key_M, Qt::ControlModifier);
    auto* map = OpenWindow<MapWindow>("frmMap");
    QVERIFY(map);
    QCOMPARE(map->windowTitle(), QString("VANTREL - Map"));
    // The map is not modal and the editor stays enabled, so both can be used at once.
    QVERIFY(!map->isModal());
    QVERIFY(editor.window->isEnabled());
    // No airport or procedure has been selected yet, so the map has an empty title.
    QCOMPARE(map->content().title, QString());
    // Without a procedure there is no picture to save.
    QVERIFY(!Child<QPushButton>(map, "Command1")->isEnabled());

    // The editor goes on working with the map open; the menu brings back the same map.
    editor.selectAirport("EGLL");
    // Showing a SID in the editor updates the already open map without reopening it.
    ClickRow(editor.sids, 0);
    QCOMPARE(map->content().title, QString("SID: EGLL"));
    QVERIFY(Child<QPushButton>(map, "Command1")->isEnabled());
    // The menu command brings back the existing window rather than opening a second one.
    editor.command("mnuLEG", "mnuShowMap");
    QCOMPARE(OpenWindow<MapWindow>("frmMap"), map);

    // Closing the map and the editor leaves no map behind.
    QPointer<MapWindow> closed = map;
    map->close();
    QTRY_VERIFY(!closed);
    editor.command("mnuLEG", "mnuShowMap");
    closed = OpenWindow<MapWindow>("frmMap");
    QVERIFY(closed);
    // The reopened map shows the procedure the editor still displays, here one leg.
    QCOMPARE(closed->content().legs.size(), std::size_t(1));
    // Closing the editor must hide the map at once and destroy it soon after.
    editor.window->close();
    QVERIFY(!closed || !closed->isVisible());
    QTRY_VERIFY(!closed);
}

void MapTest::listsUnusableLegsWithTheirReasons() {
    Editor editor;
    // LFPG is listed for its STAR file; its SID file comes now.
    editor.session.folder.write(
        "sid/LFPG.txt", "P|MEDIX1C|29| |0|0|\r\n" + Leg("MEDIX", "48110000", "16570000") +
                            Leg("TYPO", "481100000", "16570000") + Leg("", "48.11", "16570000") +
                            Leg("NOLON", "48200000", "") + Leg("WEST", "48300000", "-1900000000") +
                            Leg("KOXER", "48300000", "16200000") + "\r\n");
    // The written SID has six legs: MEDIX and KOXER are valid, and the others each break one rule
    // (latitude 481.1, a decimal point, no longitude, longitude -1900).
    editor.selectAirport("LFPG");
    ClickRow(editor.sids, 0);
    // Messages number rows from 1, so the selection at index 1 is the "Row 2 (TYPO)" entry, the
    // only line shown in bold.
    editor.selectLeg(1);
    editor.command("mnuLEG", "mnuShowMap");
    auto* map = OpenWindow<MapWindow>("frmMap");
    QVERIFY(map);
    auto* list = Child<QListWidget>(map, "List1");
    // Valid legs produce no entry, and a leg without a name has no name in parentheses.
    QCOMPARE(
        Texts(list),
        (QStringList{
            "Row 2 (TYPO) not drawn: latitude \"481100000\" is beyond 90 degrees north or south",
            "Row 3 not drawn: latitude \"48.11\" is not digits with an optional minus sign",
            "Row 4 (NOLON) not drawn: no longitude",
            "Row 5 (WEST) not drawn: longitude \"-1900000000\" is beyond 180 degrees east or "
            "west"}));
    QVERIFY(list->isVisible());
    QVERIFY(list->item(0)->font().bold());
    QVERIFY(!list->item(1)->font().bold());
    // Some pixel of the list must be reddish, so the messages are drawn in a warning colour.
    const QImage listed = list->grab().toImage();
    bool red = false;
    for (int y = 0; y < listed.height() && !red; ++y) {
        for (int x = 0; x < listed.width() && !red; ++x) {
            red = Reddish(listed.pixel(x, y));
        }
    }
    QVERIFY(red);

    // The usable legs are drawn; the selected one is unusable, so no fix is highlighted.
    const QImage picture = Grab(map);
    // Only the two usable legs are probed, because At would dereference an unparsed position for
    // the others.
    for (const LegRow& leg : map->content().legs) {
        if (leg.name == "MEDIX" || leg.name == "KOXER") {
            QCOMPARE(ColourAt(picture, PixelOf(map, leg)), kMapFix);
        }
    }
    // Nothing may be highlighted, since the selected leg is one of the unusable ones.
    QCOMPARE(CountColour(picture, kMapSelected), 0);

    // Mending the typing error takes its line away.
    for (const auto& [row, fix] : {std::pair{1, QStringList{"TYPO", "48150000", "16570000"}},
                                   {3, {"NOLON", "48200000", "16400000"}},
                                   {4, {"WEST", "48300000", "-19000000"}}}) {
        // Each correction goes through the leg dialog frmFIX at the 0-based rows of TYPO, NOLON
        // and WEST; the new values all parse, so only the decimal-point row stays listed.
        editor.selectLeg(row);
        editor.command("mnuLEG", "mnuEditLeg");
        Fill(OpenWindow<FixDialog>("frmFIX"), {fix[0], fix[1], fix[2]});
    }
    QCOMPARE(Texts(list),
             QStringList{
                 "Row 3 not drawn: latitude \"48.11\" is not digits with an optional minus sign"});
}

void MapTest::followsSelectionMoveAndInsertion() {
    MapSession editor;
    // The fixture's SID has two legs, TORNO and GITAS.
    QCOMPARE(editor.map->content().title, QString("SID: LHBP"));
    QCOMPARE(editor.map->content().legs.size(), std::size_t(2));

    // An insertion from the finder: KOVEK appended and drawn.
    editor.search("KOVEK");
    // Double-clicking the first search hit makes KOVEK the third leg, and the map redraws with it.
    editor.doubleClick(0);
    const std::vector<LegRow> inserted = editor.map->content().legs;
    QCOMPARE(inserted.size(), std::size_t(3));
    QCOMPARE(inserted[2], (LegRow{"KOVEK", "47000000", "19000000"}));
    QCOMPARE(ColourAt(Grab(editor.map), PixelOf(editor.map, inserted[2])), kMapFix);

    // The selection is highlighted.
    editor.selectLeg(2);
    // Selecting in the editor sets selectedRow (0-based) and repaints the map.
    QCOMPARE(editor.map->content().selectedRow, 2);
    QImage picture = Grab(editor.map);
    QCOMPARE(ColourAt(picture, PixelOf(editor.map, inserted[2])), kMapSelected);
    QCOMPARE(ColourAt(picture, PixelOf(editor.map, inserted[1])), kMapFix);
    const QPointF torno = PixelOf(editor.map, inserted[0]);
    const QPointF gitas = PixelOf(editor.map, inserted[1]);
    const QPointF kovek = PixelOf(editor.map, inserted[2]);
    // A point 30 percent of the way from TORNO to KOVEK lies on a route line only if the two are
    // consecutive, which they are not yet.
    const QPointF tornoToKovek = torno + (kovek - torno) * 0.3;
    QVERIFY(!Bluish(ColourAt(picture, tornoToKovek)));

    // A move: KOVEK now follows TORNO, still selected, and the route runs TORNO, KOVEK, GITAS.
    ClickButton(editor.window, "Command3");
    QCOMPARE(editor.map->content().legs,
             (std::vector<LegRow>{inserted[0], inserted[2], inserted[1]}));
    QCOMPARE(editor.map->content().selectedRow, 1);
    picture = Grab(editor.map);
    // The set of legs is unchanged, so the projection, and the pixels taken before the move, still
    // hold.
    QCOMPARE(ColourAt(picture, kovek), kMapSelected);
    QVERIFY(Bluish(ColourAt(picture, tornoToKovek)));
    QVERIFY(Bluish(ColourAt(picture, kovek + (gitas - kovek) * 0.3)));
    // TORNO no longer connects directly to GITAS.
    QVERIFY(!Bluish(ColourAt(picture, torno + (gitas - torno) * 0.3)));

    // Another procedure: its legs and its label.
    ClickRow(editor.stars, 0);
    QCOMPARE(editor.map->content().title, QString("STAR: LHBP"));
    QCOMPARE(editor.map->content().legs, (std::vector<LegRow>{{"ABETI", "47900000", "18900000"}}));
}

void MapTest::deletedProcedureLeavesTheMapEmpty() {
    MapSession editor;
    // The map starts with fixes drawn, so the later zero count shows a real change.
    QVERIFY(CountColour(Grab(editor.map), kMapFix) > 0);
    // The prepared Ok answers the deletion's confirmation message, so no dialog blocks the test.
    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuSID", "mnuDelSID");
    QCOMPARE(editor.map->content().title, QString());
    QVERIFY(editor.map->content().legs.empty());
    QCOMPARE(CountColour(Grab(editor.map), kMapFix), 0);

    // Showing a procedure again draws it.
    ClickRow(editor.sids, 0);
    QCOMPARE(editor.map->content().legs, (std::vector<LegRow>{{"BADOV", "47100000", "19500000"}}));
    QCOMPARE(ColourAt(Grab(editor.map), PixelOf(editor.map, editor.map->content().legs[0])),
             kMapFix);
}

void MapTest::savePictureWritesAReadablePng() {
    MapSession editor;
    auto* save = Child<QPushButton>(editor.map, "Command1");
    QCOMPARE(save->text(), QString("Save Picture..."));
    const std::filesystem::path folder = editor.session.folder.path();
    // The chosen name has no extension, so the test can check that ".png" is added.
    const QString chosen = QString::fromStdU16String((folder / "route").u16string());

    // Cancel writes nothing.
    QTest::mouseClick(save, Qt::LeftButton);
    const ShownPrompt asked = editor.lastPrompt();
    QVERIFY(asked.isSaveFile);
    QCOMPARE(asked.title, QString("Save Picture"));
    QCOMPARE(asked.text, QString("PNG picture (*.png)"));
    // The default name is built from the title "SID: LHBP" and the label "BADOV1D @ 13R" as
    // SID-LHBP-BADOV1D-13R.png.
    QVERIFY2(asked.defaultText.endsWith("/SID-LHBP-BADOV1D-13R.png"),
             qPrintable(asked.defaultText));
    QVERIFY(!std::filesystem::exists(folder / "route.png"));

    // A name without extension gets ".png".
    editor.session.prompts.answerSaveFile(chosen);
    QTest::mouseClick(save, Qt::LeftButton);
    // The file is recognised as PNG by its content, and it must match the window's picture pixel
    // for pixel once both are converted to RGB32.
    QImageReader reader(chosen + ".png");
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage written = reader.read();
    QCOMPARE(written.size(), Child<QWidget>(editor.map, "Picture1")->size());
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             editor.map->picture().convertToFormat(QImage::Format_RGB32));

    // A file that cannot be written is reported.
    editor.session.prompts.clearShown();
    editor.session.prompts.answerSaveFile(
        QString::fromStdU16String((folder / "missing" / "route.png").u16string()));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(editor.session.prompts.shown().size(), std::size_t(2));
    QVERIFY(editor.lastPrompt().text.startsWith("The picture could not be written to "));
    QCOMPARE(editor.lastPrompt().title, QString("Save Picture"));
    QCOMPARE(editor.lastPrompt().icon, PromptIcon::Exclamation);
    QVERIFY(!std::filesystem::exists(folder / "missing"));
}

void MapTest::mapIsPlacedBesideTheEditorOrNarrowed() {
    // The map is 640 x 600 and at least 212 wide; the editor 665 wide unless said otherwise.
    const QSize map(640, 600);
    // 1600 leaves room on either side of the editor, while 1280 is less than 665 + 640, so on that
    // screen the map must be narrowed or overlap.
    const QRect wide(0, 0, 1600, 900), narrow(0, 0, 1280, 900);
    const struct {
        const char* what;
        QRect screen;
        QRect editor;
        int buttonsLeft;
        QRect expected;
    } cases[] = {
        {"room on the right", wide, QRect(0, 100, 665, 436), 600, QRect(672, 100, 640, 600)},
        {"room on the left", wide, QRect(900, 100, 665, 436), 1500, QRect(252, 100, 640, 600)},
        {"narrowed on the right", narrow, QRect(300, 100, 665, 436), 900,
         QRect(972, 100, 307, 600)},
        {"narrowed on the left", narrow, QRect(500, 100, 665, 436), 1100, QRect(0, 100, 492, 600)},
        {"no room: at the left edge", narrow, QRect(100, 400, 1100, 436), 1100,
         QRect(0, 299, 640, 600)},
        {"no room: ending before the buttons", narrow, QRect(100, 400, 1100, 436), 400,
         QRect(0, 299, 392, 600)},
    };
    // Room on the right: the editor's right() is 664, and the map starts 8 further at 672, keeping
    // the editor's top. Narrowed on the right, it starts at 972 with width 307. With no room, 100
    // on the left and 80 on the right are both below 212, so the map goes to x 0, low on the
    // screen, and is cut to end 8 before buttonsLeft when that comes first: 400 - 8 = 392.
    for (const auto& c : cases) {
        QCOMPARE(MapPlacement(c.editor, c.screen, map, 212, c.buttonsLeft), c.expected);
    }
}

void MapTest::fixNamesStayClearOfOtherFixes() {
    // A lone fix has its name at its upper right.
    const std::vector<QRectF> lone = FixNameBoxes({QPointF(100, 100)}, {QSizeF(30, 12)}, {4});
    QCOMPARE(lone, std::vector<QRectF>{QRectF(107, 84, 30, 12)});

    // RDG and TESTA close together, and a third fix just above RDG: no name covers a fix's
    // symbol or another name.
    const std::vector<QPointF> at = {QPointF(100, 100), QPointF(130, 104), QPointF(108, 84)};
    const std::vector<QSizeF> sizes = {QSizeF(24, 12), QSizeF(36, 12), QSizeF(30, 12)};
    const std::vector<double> radii = {4, 4, 6};
    // Every pair is checked: a box keeps its text size and overlaps neither any other fix's symbol
    // square (centre plus or minus its radius) nor any other box.
    const std::vector<QRectF> boxes = FixNameBoxes(at, sizes, radii);
    QCOMPARE(boxes.size(), at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        QCOMPARE(boxes[i].size(), sizes[i]);
        for (std::size_t j = 0; j < at.size(); ++j) {
            const QRectF symbol(at[j] - QPointF(radii[j], radii[j]),
                                QSizeF(2 * radii[j], 2 * radii[j]));
            QVERIFY2(j == i || !boxes[i].intersects(symbol),
                     qPrintable(QString("%1 %2").arg(i).arg(j)));
            QVERIFY2(j == i || !boxes[i].intersects(boxes[j]),
                     qPrintable(QString("%1 %2").arg(i).arg(j)));
        }
    }
}

namespace {

// Made-up EDDM: its reference point and two parallel runways' thresholds, west of a route that
// leaves to the east.
const AirportRecord kEddm{"EDDM",
                          "48353783",
                          "11786086",
                          {{"08L", "48363000", "11740000"},
                           {"26R", "48368000", "11830000"},
                           {"08R", "48341000", "11745000"},
                           {"26L", "48345000", "11835000"}}};
// The case table joins a SID's thresholds to the first leg here and a STAR's to the last.
const std::vector<LegRow> kEastbound = {{"MIQ", "48570389", "11597389"},
                                        {"ANKER", "48990000", "11850000"},
                                        {"RDG", "49040389", "12525278"}};

}  // namespace

void MapTest::theAirportAndTheProceduresRunwayThresholdsAreMarked() {
    // The label after "@" chooses the thresholds: an identifier matches regardless of letter case,
    // ALL marks every runway, and one the airport lacks marks none. The title says SID in every
    // case, so the joined leg follows the kind field, not the title.
    const struct {
        const char* procedure;
        ProcedureKind kind;
        std::vector<std::string> marked;  // the thresholds drawn
        std::size_t joinedLeg;            // the leg their dashed lines go to
    } cases[] = {
        {"ANKER2N @ 26R", ProcedureKind::Sid, {"26R"}, 0},
        {"ANKER2N @ 26r", ProcedureKind::Sid, {"26R"}, 0},
        {"ROKIL1A @ 08L", ProcedureKind::Star, {"08L"}, 2},
        {"ROKIL1A @ ALL", ProcedureKind::Star, {"08L", "26R", "08R", "26L"}, 2},
        {"ROKIL1A @ 27", ProcedureKind::Star, {}, 2},
    };
    for (const auto& c : cases) {
        qInfo("%s", c.procedure);
        // Content fields are title, label, legs, selected row, airport record and procedure kind.
        MapContent content{"SID: EDDM", c.procedure, kEastbound, -1, kEddm, c.kind};
        const QImage picture = DrawMap(content, kPictureSize);
        const PlacedAirport airport = PlaceAirport(content);
        QCOMPARE(airport.code, QString("EDDM"));
        QCOMPARE(airport.thresholds.size(), c.marked.size());
        // This projection also takes the placed airport, so the reference point must fall inside
        // the area along with the legs.
        const MapProjection projection =
            ProjectionFor(PlaceLegs(kEastbound), kPictureSize, airport);
        const QRectF area = MapArea(kPictureSize);
        const QPointF reference = projection.toPixel({48.353783, 11.786086});
        QVERIFY(area.contains(reference));
        QCOMPARE(ColourAt(picture, reference), kMapAirport);
        const QPointF joined = projection.toPixel(At(kEastbound[c.joinedLeg]));
        for (const RunwayRecord& runway : kEddm.runways) {
            const QPointF at =
                projection.toPixel(*ReadLegPosition(runway.latitude, runway.longitude).point);
            // A marked threshold must show kMapRunway at its centre; an unmarked one may show
            // anything except magenta.
            const bool marked = std::count(c.marked.begin(), c.marked.end(), runway.identifier);
            QVERIFY2(ColourAt(picture, at) == kMapRunway || !marked, runway.identifier.c_str());
            QVERIFY2(!Magenta(ColourAt(picture, at)) || marked, runway.identifier.c_str());
            if (marked) {
                // A thin dashed line to the leg: magenta in parts, and in parts not.
                std::vector<QRgb> line;
                // 150 samples from 20 to 80 percent of the way to the joined leg; a dashed line
                // leaves between 20 and 90 percent of them magenta.
                for (double part = 0.2; part < 0.8; part += 0.004) {
                    line.push_back(ColourAt(picture, at + (joined - at) * part));
                }
                const auto dashes = std::count_if(line.begin(), line.end(), Magenta);
                QVERIFY2(dashes > 0.2 * line.size() && dashes < 0.9 * line.size(),
                         runway.identifier.c_str());
            }
        }
    }
    // Without the airport, or with coordinates that cannot be drawn, nothing of it shows.
    const QImage without = DrawMap({"SID: EDDM", "ANKER2N @ 26R", kEastbound, -1}, kPictureSize);
    QCOMPARE(CountColour(without, kMapAirport) + CountColour(without, kMapRunway), 0);
    AirportRecord unusable = kEddm;
    // A decimal-point latitude makes the reference point unusable, and 26R loses its longitude; no
    // threshold is placed at all, not even the three whose coordinates still parse.
    unusable.latitude = "48.35";
    unusable.runways[1].longitude = "";
    const PlacedAirport placed =
        PlaceAirport({"SID: EDDM", "ANKER2N @ 26R", kEastbound, -1, unusable});
    QVERIFY(!placed.reference);
    QVERIFY(placed.thresholds.empty());
}

void MapTest::aFlyOverFixIsRinged() {
    std::vector<LegRow> legs = kEastbound;
    // Only ANKER gets these extra fields, and PlaceLegs marks it fly-over, as the last two checks
    // confirm.
    legs[1].otherFields = " |TF|0|0|0|0|0|0|0|0|0|1|0|0|0";
    const QImage picture = DrawMap({"SID: EDDM", "ANKER2N @ 26R", legs, -1}, kPictureSize);
    const MapProjection projection = ProjectionFor(PlaceLegs(legs), kPictureSize);
    // Just outside the symbol: the ring, around the fly-over fix only.
    for (std::size_t row = 0; row < legs.size(); ++row) {
        const QPointF at = projection.toPixel(At(legs[row]));
        int ring = 0;
        // Four points about 8 pixels out in each direction; at least three must be green for ANKER
        // and none for the other fixes, so one sample may miss.
        for (const QPointF offset :
             {QPointF(0, -8), QPointF(0, 8), QPointF(-8, 0), QPointF(8.5, 0)}) {
            ring += Greenish(ColourAt(picture, at + offset)) ? 1 : 0;
        }
        QVERIFY2(row == 1 ? ring >= 3 : ring == 0, qPrintable(QString::number(row)));
    }
    QVERIFY(PlaceLegs(legs).fixes[1].flyOver);
    QVERIFY(!PlaceLegs(legs).fixes[0].flyOver);
}

void MapTest::theEditorHandsTheMapTheAirportOfTheShownProcedure() {
    // Before the editor starts, the setup writes an airports file with LHBP and a single runway,
    // 31L.
    Editor editor([](const TempFolder& folder) {
        folder.write("airports.txt",
                     "X|Made-up airports|2401|01JAN24|28JAN24|\r\n"
                     "A|LHBP|FERIHEGY|47436933|19255592|495\r\n"
                     "R|31L|310|3707|1|109.50|310|47420000|19280000|440|3|50\r\n");
    });
    editor.selectAirport("LHBP");
    // Showing the first STAR gives the map both the procedure kind and the airport record from the
    // editor.
    ClickRow(editor.stars, 0);
    editor.command("mnuLEG", "mnuShowMap");
    auto* map = OpenWindow<MapWindow>("frmMap");
    QVERIFY(map);
    QVERIFY(map->content().airport);
    QCOMPARE(map->content().airport->code, std::string("LHBP"));
    QCOMPARE(map->content().kind, ProcedureKind::Star);
    // The single runway in the file yields a single threshold, drawn in the runway colour.
    QCOMPARE(PlaceAirport(map->content()).thresholds.size(), std::size_t(1));
    QVERIFY(CountColour(map->picture(), kMapRunway) > 0);
    // The procedure stays shown, with its airport, while another airport is selected.
    editor.selectAirport("EGLL");
    QVERIFY(map->content().airport);
    ClickRow(editor.sids, 0);
    QVERIFY(!map->content().airport);
    QCOMPARE(CountColour(map->picture(), kMapAirport), 0);
}

// QTEST_MAIN creates the application object and runs each slot of MapTest.
QTEST_MAIN(MapTest)
#include "map_test.moc"
